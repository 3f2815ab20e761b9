/*
 * Reads the three link addresses from the program folder's ini file, falling back to the built-in
 * default for each key.
 */
#include "link_settings.h"

#include "platform/ini_file.h"

namespace quilmar
{

LinkSettings LinkSettings::placeholders()
{
    return {QStringLiteral("https://quilmar.example.org/expansion-packs"),
            QStringLiteral("https://composer.example.org/"), QStringLiteral("mailto:contact@quilmar.example.org")};
}

LinkSettings LinkSettings::load(const ProgramFolder& folder)
{
    const LinkSettings defaults = placeholders();
    // Each key falls back on its own, so a file that sets only ComposerPage keeps the defaults for
    // the other two.
    const IniFile ini = IniFile::read(folder.path(QStringLiteral("\\Quilmar.ini")));
    return {ini.value(QStringLiteral("Links/ExpansionPacksPage"), defaults.ExpansionPacksPage),
            ini.value(QStringLiteral("Links/ComposerPage"), defaults.ComposerPage),
            ini.value(QStringLiteral("Links/MakerMail"), defaults.MakerMail)};
}

} // namespace quilmar
