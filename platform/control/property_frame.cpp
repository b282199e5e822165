#include "platform/control/property_frame.h"

#include "platform/compat/modal_frame.h"

#include <memory>

namespace qv
{
namespace
{

template <class T>
auto FreedAfterwards(T* block)
{
    return std::unique_ptr<T, decltype(&CoTaskMemFree)>(block, CoTaskMemFree);
}

} // namespace

std::vector<CLSID> PropertyPagesOf(IUnknown* object)
{
    const auto source = Query<ISpecifyPropertyPages>(object);
    CAUUID pages{};
    if (!source || FAILED(source->GetPages(&pages)))
        return {};
    const auto block = FreedAfterwards(pages.pElems);
    return {block.get(), block.get() + pages.cElems};
}

std::wstring ShortUserType(IOleObject& object)
{
    LPOLESTR name = nullptr;
    RequireOk(object.GetUserType(USERCLASSTYPE_SHORT, &name));
    Require(name);
    return FreedAfterwards(name).get();
}

HRESULT ShowPropertyFrame(HWND owner, const std::wstring& caption, IUnknown* object, std::span<const CLSID> pages)
{
    const ModalFrameScope modal(owner);
    return OleCreatePropertyFrame(owner, 0, 0, caption.c_str(), 1, &object, static_cast<ULONG>(pages.size()),
                                  const_cast<CLSID*>(pages.data()), LOCALE_USER_DEFAULT, 0, nullptr);
}

} // namespace qv
