#pragma once
// How a copy, save or printout of the plan ended, from the page painter and
// the file writers up to the menu that tells the user.

namespace tilgomat {

enum class ExportEnd {
    Done,
    Cancelled,      // by the user, through the progress dialog
    Failed,
    NoPageChosen    // a printout whose chosen pages the plan does not fill
};

} // namespace tilgomat
