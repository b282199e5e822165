#pragma once

#include "forms/editor/designed_form.h"

struct IScript;

// The form to and from form streams and form files. Unless said otherwise, a failure throws a plain
// std::exception.
namespace qv::AxFormEditor
{

// Into memory. A file takes the script as well; the clipboard only the selected items.
ComPtr<IStream> WriteFormStream(const DesignedForm& form, FormStreamMode mode, IScript* script = nullptr);

// Builds the form of a snapshot beside the present one. With a script object the stream is that of a
// file, and the script is loaded last of all, when nothing else can fail any more.
StagedForm ReadFormStream(const DesignedForm& form, IStream* stream, IScript* script = nullptr);

// Adds the items of clipboard data at the form's origin, with new names and no tags.
ItemVector PasteItems(DesignedForm& form, IStream* stream);

// Both throw CHResult with E_FAIL when the file cannot be opened or created. A file that is there
// stays as it is until the new one is complete.
void SaveFormFile(const DesignedForm& form, IScript& script, const wchar_t* path);
StagedForm LoadFormFile(const DesignedForm& form, IScript& script, const wchar_t* path);

} // namespace qv::AxFormEditor
