/*
 * Turns an errno value into a pair of reasons: English from the standard generic error category,
 * and Estonian from a fixed table of common reasons, falling back to `std::strerror` where the
 * table has none.
 */
#include "project/Words.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace rivo {

namespace {

// Null marks any errno without Estonian words of its own, so `systemReason` can fall back.
const char* estonianReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "kettal ei ole enam ruumi";
    case EACCES:
    case EPERM: return "selleks puudub õigus";
    case EROFS: return "ketas on ainult lugemiseks";
    case ENOENT: return "sellist kausta või faili ei ole";
    case ENOTDIR: return "tee mõni osa ei ole kaust";
    case EISDIR: return "see on kaust, mitte fail";
    case ENODEV: return "see ei ole tavaline fail, vaid seade või toru";
    case ELOOP: return "nimeviited moodustavad ringi";
    case EMFILE:
    case ENFILE: return "liiga palju faile on korraga avatud";
    case EFBIG: return "fail on liiga suur";
    case EBUSY: return "fail on hõivatud";
    case EIO: return "sisend-väljundviga";
    case ENAMETOOLONG: return "failinimi on liiga pikk";
    default: return nullptr;
    }
}

}  // namespace

Words systemReason(int error)
{
    const char* estonian = estonianReason(error);
    // For an unlisted value such as `EINVAL`, both halves carry the system's own text.
    return {std::generic_category().message(error), estonian ? estonian : std::strerror(error)};
}

}  // namespace rivo
