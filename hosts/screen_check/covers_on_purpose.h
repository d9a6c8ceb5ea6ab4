#pragma once

// The kitchen pictures another picture covers on purpose: where a kitchen
// lays one picture over another's name and no placeholder can keep it clear
// (the names check lets these pass), or over a tap target's centre, the
// picture above being what a person sees and taps (so does the taps check).

#include <string>
#include <vector>

namespace screen_check {

// Which covers a row lets pass: the picture it names only, or every picture
// of that picture's family (its frames, alike but for their last number).
enum class CoverMatch { ThisPicture, ItsFamily };

// One row: the picture whose name is covered, the picture over it, which
// covers the row means, and why it is let pass.
struct CoverOnPurpose {
    const char* named;
    const char* cover;
    CoverMatch match;
    const char* reason;
};

// The kitchens' rows (covers_on_purpose.inc).
const std::vector<CoverOnPurpose>& kitchenCoversOnPurpose();

// Whether a row of `rows` lets the name `named` writes lie under `cover`
// (both pictures' files, a path read by its last component).
bool coversOnPurpose(const std::vector<CoverOnPurpose>& rows, const std::string& named,
                     const std::string& cover);

}  // namespace screen_check
