#pragma once
#include <QString>

namespace tilgomat {

// Where the about text lives: Readme.txt beside the program (the build tree,
// a portable copy) wins; an installed program finds it in
// ../share/tilgomat/ next to its own folder. When neither is a plain file
// the path beside the program is returned, so that opening it fails.
QString AboutTextPath(const QString& programDirectory);

} // namespace tilgomat
