#pragma once

#include <string_view>

namespace qv::AxFormViewer
{

// Whether the script, with its white space left out and A to Z taken for a to z, has "sub" and the
// handler's name anywhere: in a comment too, or as the start of a longer name.
bool MentionsHandler(std::wstring_view script, std::wstring_view handler);

} // namespace qv::AxFormViewer
