/*
 * Blocks on the asynchronous GET by running a local event loop until finished arrives or the
 * deadline fires.
 */
#include "platform/http_download.h"

#include <QEventLoop>
#include <QTimer>

namespace quilmar
{

HttpResult HttpDownload::getAndWait(const QUrl& url, const QString& localFile, qint64 maxBytes, int deadlineMs)
{
    HttpResult result;
    // Kept only when the deadline, not finished, ends the loop.
    result.error = QStringLiteral("no answer within %1 ms").arg(deadlineMs);
    QEventLoop loop;
    bool ended = false;
    const QMetaObject::Connection done = connect(this, &HttpDownload::finished, &loop, [&](const HttpResult& r) {
        result = r;
        ended = true;
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    get(url, localFile, maxBytes);
    if (!ended) {
        deadline.start(deadlineMs);
        loop.exec();
    }
    // Disconnecting keeps a later finished signal from writing into this function's locals once it
    // returns.
    disconnect(done);
    if (!ended)
        abort();
    return result;
}

} // namespace quilmar
