#include "link_settings.h"

#include <QSettings>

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
    const QSettings ini(folder.path(QStringLiteral("\\Quilmar.ini")), QSettings::IniFormat);
    return {ini.value(QStringLiteral("Links/ExpansionPacksPage"), defaults.ExpansionPacksPage).toString(),
            ini.value(QStringLiteral("Links/ComposerPage"), defaults.ComposerPage).toString(),
            ini.value(QStringLiteral("Links/MakerMail"), defaults.MakerMail).toString()};
}

} // namespace quilmar
