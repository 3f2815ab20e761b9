#pragma once

#include "platform/program_folder.h"

#include <QString>

namespace quilmar
{

// The addresses the game opens through the desktop: the maker's expansion
// pack page (menu), the composer's page and the maker's mail address (help
// links). They are settings, read from "\Quilmar.ini" in the program folder
// (section [Links], keys ExpansionPacksPage, ComposerPage, MakerMail); a
// missing file or key gives the placeholder default.
struct LinkSettings {
    QString ExpansionPacksPage;
    QString ComposerPage;
    QString MakerMail; // a "mailto:" address

    static LinkSettings placeholders();
    static LinkSettings load(const ProgramFolder& folder);
};

} // namespace quilmar
