#include "forms/foundation/entry_points.h"
#include "proppage/prop_page_all.h"
#include "proppage/resource.h"

#include "qv_prop_page_all.h"

namespace qv
{
namespace
{

constexpr ClassEntry ObjectMap[] = {
    {CLSID_PropPageAll, L"PropPageAll", IDR_PAGE_REGISTRY, CreateInstance<CPropPageAll>},
};

} // namespace

const Server ThisServer{L"QvPropPageAll", ObjectMap};

} // namespace qv
