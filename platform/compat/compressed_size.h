#pragma once

#include <cstdint>
#include <string_view>

// Makes up for decoders that set aside room for as many pixels as a header claims, before they find that
// the data is not there. These throw unless so few bytes could hold so many pixels.
namespace qv
{

void RequirePlausiblePixels(std::uint64_t pixels, std::uint64_t compressedSize);

void RequirePlausibleGif(std::string_view file);
void RequirePlausibleJpeg(std::string_view file);
void RequirePlausiblePng(std::string_view file);

} // namespace qv
