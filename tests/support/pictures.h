#pragma once

#include "platform/com/com_ptr.h"

#include <string_view>

// One sample, white above black, as a picture object of every kind.
namespace qv::test
{

inline constexpr SIZE SampleSize{32, 32};
inline constexpr COLORREF White = 0xFFFFFF;

// Depth 0 is a bitmap of the screen's own kind.
ComPtr<IPictureDisp> BitmapPicture(WORD depth, SIZE size = SampleSize);

enum class IconKind
{
    Monochrome,
    Masked,
    WithAlpha
};

// The last eight columns are transparent.
ComPtr<IPictureDisp> IconPicture(IconKind kind);

ComPtr<IPictureDisp> EnhancedMetafilePicture();
ComPtr<IPictureDisp> MetafilePicture();

// Whatever the bytes of a picture file show.
ComPtr<IPictureDisp> PictureInFile(std::string_view file);

} // namespace qv::test
