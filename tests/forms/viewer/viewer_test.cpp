/*
 * Sets up and tears down the fixture that form viewer tests share. Constructing it exposes the
 * script spy to the viewer as "Host", so a script's call to that object ends up in the spy's log.
 * Form bytes go to numbered files in a temporary folder, and the viewer loads them by path. The
 * remaining helpers read the viewer's state back through its public interfaces. Teardown closes
 * and releases the viewer first, and then checks that the DLLs can unload.
 */
#include "tests/forms/viewer/viewer_test.h"

#include "platform/window/code_page.h"

namespace qv::test
{
namespace
{

class NoteTaker : public Implements<IDispatch>
{
public:
    explicit NoteTaker(Spy& spy) : m_spy(spy) {}

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 0U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return NullOut(info, E_NOTIMPL); }
    // Gives any name the id 1, which is why Invoke can ignore the id it is called with.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* id) override { return CopyOut(id, 1); }

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // Converting to VT_BSTR first lets a script note numbers as well as text. What Hear
        // returns becomes the result of the script's call.
        return m_spy.Hear(ToAnsi(TextOf(Variant(arguments->rgvarg[0]).As(VT_BSTR).bstrVal)));
    }

private:
    // Not owned. The fixture declares the spy before the container and the viewer, so it is
    // destroyed after both.
    Spy& m_spy;
};

} // namespace

ComPtr<IDispatch> ScriptSpy::Object()
{
    return MakeObject<NoteTaker>(*this);
}

ViewerTest::ViewerTest()
{
    RequireOk(viewer->Expose(Bstr(L"Host").Get(), host.Object().Get()));
}

void ViewerTest::TearDown()
{
    // The test body has returned by now, so a reaction that captured its locals must not run while
    // the viewer closes.
    host.react = nullptr;
    container.Close();
    viewer = nullptr;
    PumpMessages();
    EXPECT_TRUE(CanUnload(L"QvForms.dll"));
    // A test that created no fixture control may not have loaded this DLL, and then there is
    // nothing to check.
    EXPECT_TRUE(!GetModuleHandleA("QvFixture.dll") || CanUnload(L"QvFixture.dll"));
}

FormDescription ViewerTest::TwoItems(std::vector<std::wstring> script)
{
    return {.items = {{L"Alpha", CLSID_Fixture, {10, 10, 90, 50}, L"one"},
                      {L"Beta", CLSID_Fixture, {110, 10, 190, 50}, L"two"}},
            .script = std::move(script)};
}

std::wstring ViewerTest::Noting(const std::wstring& declaration, const std::wstring& expression)
{
    return L"Sub " + declaration + L"\r\nHost.Note " + expression + L"\r\nEnd Sub";
}

Bstr ViewerTest::FileOf(std::string_view bytes)
{
    // Counting up first names the files 1, 2 and so on, so a second load in one test does not
    // overwrite the first file.
    const std::wstring path = folder / std::to_wstring(++m_files);
    WriteFormFile(path, bytes);
    return Bstr(path);
}

ComPtr<IViewableForm> ViewerTest::Form() const
{
    ComPtr<IViewableForm> form;
    const HRESULT result = viewer->get_Form(form.Put());
    // The result and the pointer must agree: S_OK comes with a form, E_FAIL with null.
    EXPECT_EQ(result, form ? S_OK : E_FAIL);
    return form;
}

std::vector<ComPtr<IDispatch>> ViewerTest::Items() const
{
    return ElementsOf(Get(viewer.Get(), L"Items").pdispVal);
}

std::wstring ViewerTest::NameOf(const ComPtr<IDispatch>& item) const
{
    Bstr name;
    RequireOk(viewer->GetItemName(item.Get(), name.Put()));
    return std::wstring(name.Text());
}

WindowRef WindowOf(const ComPtr<IDispatch>& control)
{
    HWND window = nullptr;
    RequireInterface<IOleWindow>(control)->GetWindow(&window);
    return window;
}

ViewersConnection::ViewersConnection(IUnknown* fixture)
{
    ComPtr<IConnectionPoint> point;
    ComPtr<IEnumConnections> connections;
    CONNECTDATA connection{};
    RequireOk(
        RequireInterface<IConnectionPointContainer>(fixture)->FindConnectionPoint(DIID__IFixtureEvents, point.Put()));
    RequireOk(point->EnumConnections(connections.Put()));
    // Next hands out pUnk with a reference of its own. Writing it through Put makes the sink
    // member the owner of that reference, without another AddRef.
    Require(connections->Next(1, &connection, nullptr) == S_OK);
    *sink.Put() = static_cast<IDispatch*>(connection.pUnk);
    cookie = connection.dwCookie;
}

} // namespace qv::test
