/*
 * Maps the system's backslash-separated relative names onto paths under the program's root folder,
 * respelling only a leading DATA, SCOR or PHOT; ensureFolder and dataFileName build on that
 * mapping.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace quilmar
{

ProgramFolder ProgramFolder::fromEnvironment(const char* variable)
{
    const QString fromEnv = qEnvironmentVariable(variable);
    // An unset or empty variable falls back to the executable's folder; a relative value is made
    // absolute against the current directory.
    if (!fromEnv.isEmpty())
        return ProgramFolder(QDir(fromEnv).absolutePath());
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::path(const QString& relative) const
{
    static const QStringList canonical = {QStringLiteral("DATA"), QStringLiteral("SCOR"), QStringLiteral("PHOT")};

    QString normal = relative;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        QString name = part;
        // Only the first component is respelled: "\Data\Patch\Notes.txt" becomes
        // root/DATA/Patch/Notes.txt, while "Patch" keeps its case.
        if (parts.isEmpty()) {
            for (const QString& folder : canonical)
                if (name.compare(folder, Qt::CaseInsensitive) == 0)
                    name = folder;
        }
        parts << name;
    }
    return QDir(root_).filePath(parts.join(QLatin1Char('/')));
}

bool ProgramFolder::ensureFolder(const QString& relative) const
{
    return QDir().mkpath(path(relative));
}

QString dataFileName(const QString& prefix, int number, int digits)
{
    QString text = QString::number(number).rightJustified(digits, QLatin1Char('0'));
    // rightJustified never shortens, so this cut keeps the last digits: prefix "TS", 12345 with
    // four digits gives "\DATA\TS2345".
    text = text.right(digits);
    return QStringLiteral("\\DATA\\") + prefix + text;
}

} // namespace quilmar
