/*
 * Checks a script by adding it to a fresh Script Control and, when that fails, copying the details
 * out of the control's error object.
 */
#include "forms/editor/script_check.h"

#include "forms/foundation/script_control.h"

namespace qv::AxFormEditor
{

std::optional<ScriptError> FindScriptError(const Bstr& text)
{
    const ComPtr<IScriptControl> control = CreateScriptControl();
    if (SUCCEEDED(control->AddCode(text.Get())))
        return std::nullopt;

    ComPtr<IScriptError> report;
    RequireOk(control->get_Error(report.Put()));
    // Success alone does not prove that there is an object, and the calls below dereference it.
    Require(report);
    ScriptError error;
    RequireOk(report->get_Source(error.source.Put()));
    RequireOk(report->get_Line(&error.line));
    RequireOk(report->get_Number(&error.number));
    RequireOk(report->get_Description(error.description.Put()));
    return error;
}

} // namespace qv::AxFormEditor
