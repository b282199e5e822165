#pragma once

#include "platform/com/com_ptr.h"

#include "qv_forms.h"

namespace qv
{

// Keeps a script editor from taking input and from repainting, for one scope. Throws when the editor
// refuses; does nothing when there is no editor, or one without IScriptBuffer.
class CScriptEditorLock
{
public:
    explicit CScriptEditorLock(IUnknown* editor) : m_buffer(Query<IScriptBuffer>(editor))
    {
        if (m_buffer)
            RequireOk(m_buffer->LockExternal(TRUE));
    }
    CScriptEditorLock(const CScriptEditorLock&) = delete;

    virtual ~CScriptEditorLock()
    {
        if (m_buffer)
            m_buffer->LockExternal(FALSE);
    }

private:
    const ComPtr<IScriptBuffer> m_buffer;
};

} // namespace qv
