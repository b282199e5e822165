// The smallest host of Quillon Forms: the form editor beside the script editor, a menu that calls the
// editor, and a second window in which the viewer runs the form. `designer /run` opens that at once.

#include "examples/designer/commands.h"
#include "examples/designer/hosted_control.h"
#include "examples/designer/sample_form.h"

#include <commdlg.h>

#include <cstdio>
#include <filesystem>
#include <functional>

using namespace qv;

namespace designer
{
namespace
{

constexpr char Title[] = "Quillon Forms Designer";
constexpr DWORD FrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Receives _IFormEditorEvents. The arguments come last first.
class EditorEvents : public Implements<Extends<_IFormEditorEvents, IDispatch>>
{
public:
    // The dispatch ids of the events, counting on from 1: EditScriptError is 4.
    enum : DISPID
    {
        StateChanged = 1,
        EditExistingEventHandler,
        EditNewEventHandler,
        EditScriptError
    };

    using Handler = std::function<void(DISPID event, const VARIANT* arguments)>;

    explicit EditorEvents(Handler handler) : m_handler(std::move(handler)) {}

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return CopyOut(count, 0U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return NullOut(info, DISP_E_BADINDEX); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // No C++ exception may pass through a COM call, so NoThrow turns it into an HRESULT.
        return NoThrow([&] { m_handler(event, arguments->rgvarg); });
    }

private:
    Handler m_handler;
};

// The second window, used again for each run: Run destroys the window of the last one, makes a new
// viewer and fits the window to the form.
class RunWindow : public WindowObject
{
public:
    void Run(HWND owner, const Bstr& file)
    {
        Destroy();
        Require(Create({.parent = owner, .name = "Running", .style = FrameStyle}));
        m_viewer.emplace().Create(Window(), L"QvForms.FormViewer");
        (*m_viewer)->put_BorderVisible(VARIANT_FALSE);

        ComPtr<IViewableForm> form;
        RECT rect{};
        RequireOk((*m_viewer)->LoadFromFile(file.Get()));
        RequireOk((*m_viewer)->get_Form(form.Put()));
        // Left and top are 0, so the width and height of the form can serve as right and bottom.
        form->get_Width(&rect.right);
        form->get_Height(&rect.bottom);

        // Grows the rectangle from the client area to the whole window, so Height below includes
        // frame and title bar.
        AdjustWindowRect(&rect, FrameStyle, FALSE);
        const RECT behind = WindowRef(owner).ScreenRect();
        // A window 300 high before an owner that ends at 720 starts at 720 - 300 - 36 = 384, so it
        // stays 36 above the lower edge.
        Window().Place(RectAt({behind.left + 40, behind.bottom - Height(rect) - 36}, SizeOf(rect)));
        Window().Show(true);
    }

    bool TakesKey(MSG& message) const { return m_viewer && m_viewer->TakesKey(message); }

private:
    Reply OnMessage(const Message& message) override
    {
        // The first sizes can arrive while Create is still at work, before there is a viewer.
        if (message.id == WM_SIZE && m_viewer)
            m_viewer->Window().Place(Window().ClientRect());
        return Unhandled;
    }

    std::optional<HostedControl<IFormViewer2>> m_viewer;
};

class MainWindow : public WindowObject
{
public:
    // The script editor is asked first; a control without the focus declines, so at most one takes
    // the key.
    bool TakesKey(MSG& message) const { return m_scriptEditor.TakesKey(message) || m_runWindow.TakesKey(message); }

private:
    Reply OnMessage(const Message& message) override
    {
        switch (message.id)
        {
        case WM_CREATE:
            OnCreate();
            return 0;
        case WM_SIZE:
            OnSize(SizeOf(Window().ClientRect()));
            return 0;
        // A menu sends 0 in lParam; a child window sends its handle, and such notifications are
        // passed over.
        case WM_COMMAND:
            // The libraries never show a failure to the user. That is for the host to do.
            if (message.lParam == 0 && FAILED(NoThrow([&] { return OnCommand(message.Command()); })))
                MessageBoxA(Window(), "That did not work.", Title, MB_ICONWARNING);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return Unhandled;
        }
    }

    void OnCreate()
    {
        // The menu is set before the editor's events are connected, because OnEditorEvent greys
        // its items.
        SetMenu(Window(), CreateMenuBar());
        m_editor.Create(Window(), L"QvForms.FormEditor");
        m_scriptEditor.Create(Window(), L"QvForms.SimpleScriptEditor");

        // The form's script lives in the script editor: without one the form can be neither saved nor loaded.
        ComPtr<IScript2> script;
        RequireOk(m_editor->get_Script(script.Put()));
        RequireOk(script->put_Editor(m_scriptEditor.Get()));

        // Connected before the sample form is built, so that state changes reported meanwhile
        // reach the menu. The handler holds a plain pointer to this window.
        const auto sink = MakeObject<EditorEvents>(std::bind_front(&MainWindow::OnEditorEvent, this));
        RequireOk(m_editorEvents.Connect(m_editor.Get(), DIID__IFormEditorEvents, sink.Get()));
        BuildSampleForm(*m_editor.Get());
    }

    void OnSize(SIZE size) const
    {
        // The last two numbers are right and bottom, not width and height: a client area 960 wide
        // is split into 0 to 480 and 480 to 960.
        m_editor.Window().Place({0, 0, size.cx / 2, size.cy});
        m_scriptEditor.Window().Place({size.cx / 2, 0, size.cx, size.cy});
    }

    // The script editor is always in view here, so the two events that ask for it need no answer.
    void OnEditorEvent(DISPID event, const VARIANT* arguments) const
    {
        const auto flag = [&](int index) { return arguments[index].boolVal != VARIANT_FALSE; };
        if (event == EditorEvents::StateChanged)
        {
            // Busy was passed first and so stands last, at 6; the selected count was passed last
            // and stands at 0.
            const EditorState state{flag(6), flag(5), flag(4), flag(3), flag(2), arguments[1].lVal, arguments[0].lVal};
            EnableCommands(GetMenu(Window()), state);
        }
        else if (event == EditorEvents::EditScriptError)
        {
            const std::wstring text = L"Error " + std::to_wstring(arguments[1].lVal) + L" in the line of the caret.\n" +
                                      CStringOf(arguments[0].bstrVal);
            MessageBoxW(Window(), text.c_str(), CStringOf(arguments[2].bstrVal), MB_ICONWARNING);
        }
    }

    HRESULT OnCommand(UINT command)
    {
        Bstr choice;
        ComPtr<IDispatch> item;
        switch (command)
        {
        case OpenCommand:
            // Cancelling is no failure: it gives S_OK, and WM_COMMAND shows no message.
            return AskForFile(GetOpenFileNameW, choice) ? m_editor->LoadFromFile(choice.Get()) : S_OK;
        case SaveCommand:
            return AskForFile(GetSaveFileNameW, choice) ? m_editor->SaveToFile(choice.Get()) : S_OK;
        case InsertCommand:
            RequireOk(m_editor->ShowInsertDialog(choice.Put()));
            // An empty choice counts as nothing picked. The inserted item is released unused.
            return choice.Text().empty() ? S_OK : m_editor->Insert(choice.Get(), item.Put());
        case RunCommand:
            return Run();
        default:
            return RunEditorCommand(*m_editor.Get(), command);
        }
    }

    // Editor and viewer meet only in a form file.
    HRESULT Run()
    {
        VARIANT_BOOL valid = VARIANT_FALSE;
        RequireOk(m_editor->ValidateScript(&valid));
        // An invalid script ends the run here without counting as a failure.
        if (!valid)
            return S_OK;

        // The process id keeps two running designers from writing to the same file.
        const auto path = std::filesystem::temp_directory_path() / (std::to_wstring(GetCurrentProcessId()) + L".qvf");
        const Bstr file(path.native());
        RequireOk(m_editor->SaveToFile(file.Get()));
        // NoThrow holds a failure back until the file is removed.
        const HRESULT result = NoThrow([&] { m_runWindow.Run(Window(), file); });
        std::filesystem::remove(path);
        return result;
    }

    bool AskForFile(decltype(GetOpenFileNameW) dialog, Bstr& file) const
    {
        wchar_t path[MAX_PATH] = L"";
        OPENFILENAMEW options{};
        options.lStructSize = sizeof options;
        options.hwndOwner = Window();
        // Pairs of label and pattern, each part ended by a null; the literal's own null closes the
        // list.
        options.lpstrFilter = L"Forms (*.qvf)\0*.qvf\0";
        options.lpstrDefExt = L"qvf";
        options.lpstrFile = path;
        options.nMaxFile = std::size(path);
        options.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
        const bool chosen = dialog(&options);
        // Set on cancel as well, so callers must go by the result.
        file = Bstr(path);
        return chosen;
    }

    HostedControl<IFormEditor2> m_editor;
    HostedControl<ISimpleScriptEditor> m_scriptEditor;
    // Members are destroyed from the last to the first, so the connection goes before the editor
    // it listens to.
    Connection m_editorEvents;
    RunWindow m_runWindow;
};

int RunDesigner(bool runAtOnce)
{
    MainWindow window;
    if (!window.Create({.rect = {0, 0, 960, 720}, .name = Title, .style = FrameStyle}))
    {
        std::fputs("The designer cannot start. Are the three libraries registered?\n", stderr);
        return 1;
    }
    window.Window().Show(true);
    // Posted, not called, so the run starts from the message loop like a choice in the menu.
    if (runAtOnce)
        window.Window().Post(WM_COMMAND, RunCommand);

    // GetMessage gives 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    {
        // Keys go to the hosted controls first; one that is taken must not be dispatched as well.
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && window.TakesKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

} // namespace
} // namespace designer

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    // The command line must be /run and nothing else. The designer's window and its COM pointers
    // are gone when this returns, as they must be before OleUninitialize.
    const int result = designer::RunDesigner(std::string_view(commandLine) == "/run");
    OleUninitialize();
    return result;
}
