#include "online_settings.h"

#include "platform/ini_file.h"
#include "protocol.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace quilmar::online
{

namespace
{

// A host name or address as the connection takes it: letters, digits and
// the few marks of names and IPv4 and IPv6 addresses. A comment the file's
// layout does not end (";" with no blank before it) or a second word gives
// a host that no look-up finds, and the log-in would fail with no word of
// why.
QString hostProblem(const QString& host)
{
    if (host.isEmpty())
        return QStringLiteral("empty");
    if (host.size() > 253)
        return QStringLiteral("too long for a host name");
    for (const QChar c : host) {
        const bool fits = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral(".-_:[]").contains(c);
        if (!fits)
            return QStringLiteral("not a host name");
    }
    return {};
}

QString portProblem(const QString& written, quint16& port)
{
    if (written.isEmpty())
        return QStringLiteral("empty");
    bool number = false;
    const qlonglong value = written.toLongLong(&number);
    if (!number)
        return QStringLiteral("not a number");
    if (value < 1 || value > 65535)
        return QStringLiteral("not from 1 to 65535");
    port = static_cast<quint16>(value);
    return {};
}

QString updateServerProblem(const QString& address)
{
    if (address.isEmpty())
        return QStringLiteral("empty");
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QStringLiteral("not an http or https address");
    return {};
}

} // namespace

OnlineSettings OnlineSettings::placeholders()
{
    return {QStringLiteral("game.quilmar.example.org"),
            static_cast<quint16>(::quilmar::online::GameServerPort),
            QStringLiteral("https://update.quilmar.example.org/"),
            QStringLiteral("https://quilmar.example.org/download"),
            QString(),
            false,
            false,
            {}};
}

OnlineSettings OnlineSettings::load(const ProgramFolder& folder)
{
    OnlineSettings settings = placeholders();
    const QString path = folder.path(QString::fromLatin1(OnlineSettingsFileName));
    settings.fileName = QDir::toNativeSeparators(path);
    const IniFile ini = IniFile::read(path);
    settings.fileFound = ini.found();
    settings.cutShort = ini.cutShort();

    // Each of the three: the file's value when it is usable, else the
    // placeholder, with a refusal that says which and why.
    const auto take = [&](const char* name, QString& setting, const auto& problemOf) {
        const QString key = QStringLiteral("Server/") + QLatin1String(name);
        Refusal refusal{QLatin1String(name), ini.contains(key), ini.value(key), {}, {}};
        if (refusal.set) {
            refusal.why = problemOf(refusal.value);
            if (refusal.why.isEmpty()) {
                setting = refusal.value;
                return;
            }
        } else {
            refusal.why = QStringLiteral("not set");
        }
        refusal.used = setting;
        settings.refusals.push_back(refusal);
    };
    take("GameServerHost", settings.GameServerHost, hostProblem);
    QString port = QString::number(settings.GameServerPort);
    take("GameServerPort", port,
         [&settings](const QString& written) { return portProblem(written, settings.GameServerPort); });
    take("UpdateServer", settings.UpdateServer, updateServerProblem);
    settings.DownloadPage = ini.value(QStringLiteral("Links/DownloadPage"), settings.DownloadPage);
    return settings;
}

namespace
{

// With `why` for the log; the panel's line has no room for it.
QString refusalText(const OnlineSettings::Refusal& refusal, bool why)
{
    if (!refusal.set)
        return QStringLiteral("no %1, using %2").arg(refusal.key, refusal.used);
    if (!why)
        return QStringLiteral("%1 \"%2\" refused, using %3").arg(refusal.key, refusal.value, refusal.used);
    return QStringLiteral("%1 \"%2\" refused (%3), using %4")
        .arg(refusal.key, refusal.value, refusal.why, refusal.used);
}

QString readLimitText()
{
    return QStringLiteral("only its first %1 KiB read").arg(IniFile::IniReadLimit / 1024);
}

} // namespace

QString OnlineSettings::logText() const
{
    QStringList parts;
    for (const Refusal& refusal : refusals)
        parts << refusalText(refusal, true);
    if (cutShort)
        parts << readLimitText();
    return QStringLiteral("%1: %2. Game server %3:%4, update server %5.")
        .arg(fileName, parts.join(QStringLiteral("; ")), GameServerHost, QString::number(GameServerPort), UpdateServer);
}

QString OnlineSettings::statusNote() const
{
    QStringList parts;
    for (const Refusal& refusal : refusals)
        parts << refusalText(refusal, false);
    if (cutShort)
        parts << readLimitText();
    return QStringLiteral("%1: %2.").arg(QFileInfo(fileName).fileName(), parts.join(QStringLiteral("; ")));
}

ProgramFolder onlineProgramFolder()
{
    return ProgramFolder::fromEnvironment(OnlineHomeVariable);
}

} // namespace quilmar::online
