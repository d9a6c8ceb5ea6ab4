// The rows of the names a kitchen covers on purpose, and how a cover is
// matched against them.

#include "screen_check/covers_on_purpose.h"

#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

// Short names that the rows included below can use.
constexpr CoverMatch kThisPicture = CoverMatch::ThisPicture;
constexpr CoverMatch kItsFamily = CoverMatch::ItsFamily;

// A name without a slash comes back whole, so "ui/a.png" and "a.png" both give "a.png".
std::string fileOf(const std::string& frame) {
    const std::size_t slash = frame.rfind('/');
    return slash == std::string::npos ? frame : frame.substr(slash + 1);
}

}  // namespace

const std::vector<CoverOnPurpose>& kitchenCoversOnPurpose() {
    static const std::vector<CoverOnPurpose> rows = {
#include "screen_check/covers_on_purpose.inc"
    };
    return rows;
}

bool coversOnPurpose(const std::vector<CoverOnPurpose>& rows, const std::string& named,
                     const std::string& cover) {
    // Only the arguments lose their folders: a row's `named` is compared as written, so one
    // holding a slash would match nothing.
    const std::string a = fileOf(named), b = fileOf(cover);
    for (const CoverOnPurpose& row : rows) {
        if (a != row.named) continue;
        // The family widens the cover only, `named` having matched exactly; when this fails, later
        // rows of the same name still get their turn.
        if (row.match == CoverMatch::ThisPicture ? b == row.cover
                                                 : familyOf(b) == familyOf(row.cover))
            return true;
    }
    return false;
}

}  // namespace screen_check
