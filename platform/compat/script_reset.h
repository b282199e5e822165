#pragma once

#include "platform/com/values.h"

namespace qv
{

// Some Script Controls answer Reset with success and keep their code. There, only a new instance is
// clean. Found out once, on an instance from `create`: a constant that is gone can be declared again.
template <class ScriptControl>
bool ScriptResetDropsCode(ComPtr<ScriptControl> (*create)())
{
    static const bool drops = [create] {
        const ComPtr<ScriptControl> control = create();
        const Bstr declaration(L"Const probe = 1");
        return SUCCEEDED(control->AddCode(declaration.Get())) && SUCCEEDED(control->Reset()) &&
               SUCCEEDED(control->AddCode(declaration.Get()));
    }();
    return drops;
}

} // namespace qv
