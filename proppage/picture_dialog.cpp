#include "proppage/picture_dialog.h"

#include "platform/compat/metafile_picture.h"
#include "platform/control/picture.h"

#include <commdlg.h>

#include <cstring>
#include <memory>
#include <tuple>

namespace qv
{
namespace
{

constexpr char Filters[] = "Image Files (*.bmp;*.ico;*.emf)\0*.bmp;*.ico;*.emf\0"
                           "Bitmap Files (*.bmp)\0*.bmp\0"
                           "Icon Files (*.ico)\0*.ico\0"
                           "Metafile Files (*.emf)\0*.emf\0"
                           "All Files (*.*)\0*.*\0";

// Gives the image in the description to a new picture, or destroys it when there can be none.
template <class Image, class Destroy>
ComPtr<IPictureDisp> Adopt(UINT type, PICTDESC& description, Image* image, Destroy destroy)
{
    Require(image);
    std::unique_ptr<Image, Destroy> owned(image, destroy);
    ComPtr<IPictureDisp> picture = CreatePicture(type, description);
    std::ignore = owned.release();
    return picture;
}

ComPtr<IPictureDisp> LoadPictureFile(const char* path)
{
    const char* const extension = std::strrchr(path, '.');
    Require(extension);
    PICTDESC description{};
    if (_stricmp(extension, ".bmp") == 0)
    {
        description.bmp.hbitmap =
            static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        return Adopt(PICTYPE_BITMAP, description, description.bmp.hbitmap, DeleteObject);
    }
    if (_stricmp(extension, ".ico") == 0)
    {
        description.icon.hicon = static_cast<HICON>(LoadImageA(nullptr, path, IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
        return Adopt(PICTYPE_ICON, description, description.icon.hicon, DestroyIcon);
    }
    Require(_stricmp(extension, ".emf") == 0);
    description.emf.hemf = GetEnhMetaFileA(path);
    return WithMetafileSize(Adopt(PICTYPE_ENHMETAFILE, description, description.emf.hemf, DeleteEnhMetaFile));
}

} // namespace

ComPtr<IPictureDisp> AskForPicture(HWND owner)
{
    constexpr DWORD longestPath = 2048;
    char path[longestPath] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = Filters;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = longestPath;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    return GetOpenFileNameA(&dialog) ? LoadPictureFile(path) : nullptr;
}

} // namespace qv
