/*
 * Turns COM callbacks into lines of text. A sink formats the call it receives and hands it to
 * Spy::Hear, which logs it and lets the reaction choose the HRESULT that goes back to the source.
 * The sinks hold plain references to their spy, so the connection or the page's site has to be
 * given up before the spy is gone.
 */
#include "tests/support/spies.h"

#include "forms/foundation/type_info.h"
#include "platform/window/code_page.h"
#include "tests/support/container.h"

namespace qv::test
{
namespace
{

class EventSink : public Implements<IDispatch>
{
public:
    EventSink(Spy& spy, ITypeInfo* events) : m_spy(spy), m_events(events) {}

    // The source asks for its event interface by a GUID that only the type information tells, so
    // that GUID is answered with this IDispatch.
    void* FindInterface(REFIID iid) { return iid == CTypeAttrHolder(m_events.Get())->guid ? this : nullptr; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override
    {
        std::wstring entry = GetMemberName(m_events.Get(), id);
        // Arguments arrive last first, so counting down restores their order. For Ping(7, hello),
        // index 1 holds 7 and opens the parenthesis, index 0 holds hello and closes it. Without
        // arguments the bare name remains.
        for (UINT index = arguments->cArgs; index-- > 0;)
        {
            entry += index + 1 == arguments->cArgs ? L"(" : L", ";
            entry += TextOf(Variant(arguments->rgvarg[index]).As(VT_BSTR).bstrVal);
            entry += index == 0 ? L")" : L"";
        }
        return m_spy.Hear(ToAnsi(entry));
    }

private:
    Spy& m_spy;
    ComPtr<ITypeInfo> m_events;
};

class PropertySink : public Implements<IPropertyNotifySink>
{
public:
    explicit PropertySink(Spy& spy) : m_spy(spy) {}

    STDMETHODIMP OnRequestEdit(DISPID id) override { return m_spy.Hear("request " + std::to_string(id)); }
    STDMETHODIMP OnChanged(DISPID id) override { return m_spy.Hear("changed " + std::to_string(id)); }

private:
    Spy& m_spy;
};

class PageSite : public Implements<IPropertyPageSite>
{
public:
    explicit PageSite(Spy& spy) : m_spy(spy) {}

    STDMETHODIMP OnStatusChange(DWORD status) override
    {
        return m_spy.Hear(status == PROPPAGESTATUS_DIRTY ? "dirty" : "status " + std::to_string(status));
    }
    STDMETHODIMP GetLocaleID(LCID* locale) override { return CopyOut(locale, LOCALE_USER_DEFAULT); }
    STDMETHODIMP GetPageContainer(IUnknown** container) override { return NullOut(container, E_NOTIMPL); }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

private:
    Spy& m_spy;
};

} // namespace

HRESULT Spy::Hear(const std::string& entry)
{
    // Logged before the reaction runs, so a reaction that calls Take finds this entry too.
    m_log.push_back(entry);
    // A copy, so that the reaction may replace itself.
    const auto reaction = react;
    return reaction ? reaction(entry) : S_OK;
}

void Spy::Connect(IUnknown* source, REFIID iid, const ComPtr<IUnknown>& sink)
{
    RequireOk(m_connection.Connect(source, iid, sink.Get()));
}

EventSpy::EventSpy(IUnknown* source)
{
    const auto events = GetDefaultSourceTypeInfo(GetCoClassTypeInfo(Query<IDispatch>(source).Get()).Get());
    Connect(source, CTypeAttrHolder(events.Get())->guid, MakeObject<EventSink>(*this, events.Get())->Self());
}

PropertySpy::PropertySpy(IUnknown* source)
{
    Connect(source, IID_IPropertyNotifySink, MakeObject<PropertySink>(*this)->Self());
}

PageSpy::PageSpy(REFCLSID pageClass, HWND parent, std::vector<IUnknown*> objects)
    : m_page(CreateObject<IPropertyPage>(pageClass)), m_parent(parent)
{
    PROPPAGEINFO info{};
    RequireOk(m_page->SetPageSite(MakeObject<PageSite>(*this).Get()));
    RequireOk(m_page->GetPageInfo(&info));
    // The caller owns these strings. One that the page left null is harmless to free.
    for (wchar_t* const text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
        CoTaskMemFree(text);

    const RECT rect = RectAt({}, info.size);
    RequireOk(m_page->SetObjects(static_cast<ULONG>(objects.size()), objects.data()));
    RequireOk(m_page->Activate(parent, &rect, FALSE));
    // Dialog() returns the topmost child of the parent, so the last child, taken to be the page's
    // window, is raised above its siblings.
    SetWindowPos(ChildrenOf(parent).back(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RequireOk(m_page->Show(SW_SHOW));
}

PageSpy::~PageSpy()
{
    // The site goes last, so that the page still has one while it deactivates. It must go, because
    // it refers to this spy.
    m_page->Deactivate();
    m_page->SetObjects(0, nullptr);
    m_page->SetPageSite(nullptr);
}

} // namespace qv::test
