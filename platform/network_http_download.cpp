/*
 * Fetches one http or https address into a local file through a QSaveFile that replaces the file
 * only when the whole answer checks out. get starts a transfer, onReadyRead stores each chunk
 * under the byte limit, onFinished checks the error, the status and Content-Length before
 * committing, and fail or failLater report a failure. A transfer ends with one finished signal
 * unless abort or a newer get cuts it off first.
 */
#include "platform/network_http_download.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

namespace quilmar
{

NetworkHttpDownload::NetworkHttpDownload(QObject* parent) : HttpDownload(parent) {}

NetworkHttpDownload::~NetworkHttpDownload()
{
    abort();
}

void NetworkHttpDownload::get(const QUrl& url, const QString& localFile, qint64 maxBytes)
{
    // Any transfer in flight is dropped first and generation_ moves on, so a failure queued for it
    // is ignored.
    abort();
    setUrl(url);
    maxBytes_ = maxBytes;
    received_ = 0;
    status_ = 0;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failLater(QStringLiteral("not an http or https address: %1").arg(url.toString()));
        return;
    }
    file_ = std::make_unique<QSaveFile>(localFile);
    if (!file_->open(QIODevice::WriteOnly)) {
        failLater(QStringLiteral("cannot write %1: %2").arg(localFile, file_->errorString()));
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(AgentName));
    // The body as sent, so its length can be held against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(IdleTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &NetworkHttpDownload::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &NetworkHttpDownload::onFinished);
}

void NetworkHttpDownload::abort()
{
    ++generation_;
    if (reply_) {
        // The reply is cut loose before abort(), which can emit finished at once; otherwise
        // onFinished would handle the abandoned reply.
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
}

void NetworkHttpDownload::onReadyRead()
{
    if (!reply_ || !file_)
        return;
    status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray chunk = reply_->readAll();
    if (status_ != HttpOk)
        return; // an error page is never the file asked for
    received_ += chunk.size();
    // With maxBytes 1000 and chunks of 600 and 500, the total reaches 1100 and the download fails
    // before the second chunk is written.
    if (received_ > maxBytes_) {
        fail(QStringLiteral("answer longer than %1 bytes").arg(maxBytes_));
        return;
    }
    if (file_->write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(file_->fileName(), file_->errorString()));
        return;
    }
    emit progress(received_);
}

void NetworkHttpDownload::onFinished()
{
    if (!reply_ || !file_)
        return;
    // Bytes that came with the finished signal are stored under the same checks first.
    onReadyRead();
    if (!reply_ || !file_)
        return; // onReadyRead failed the GET
    QNetworkReply* reply = reply_;
    status_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    QString error;
    // Checked in order: network error, status, then length; with Content-Length 2048 and 2000
    // bytes received the error is "2000 of 2048 bytes".
    if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    else if (status_ != HttpOk)
        error = QStringLiteral("status %1").arg(status_);
    else if (length.isValid() && length.toLongLong() != received_)
        error = QStringLiteral("%1 of %2 bytes").arg(received_).arg(length.toLongLong());
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    HttpResult result{true, status_, received_, {}};
    if (!file_->commit()) {
        result.complete = false;
        result.error = QStringLiteral("cannot write %1").arg(file_->fileName());
    }
    file_.reset();
    reply_ = nullptr;
    reply->deleteLater();
    emit finished(result);
}

void NetworkHttpDownload::fail(const QString& error)
{
    const HttpResult result{false, status_, received_, error};
    abort();
    qWarning() << "download of" << url().toString() << "failed:" << error;
    emit finished(result);
}

void NetworkHttpDownload::failLater(const QString& error)
{
    const int generation = generation_;
    // Runs from the event loop, only while this object lives and no later get or abort has moved
    // generation_ on.
    QTimer::singleShot(0, this, [this, generation, error] {
        if (generation == generation_)
            fail(error);
    });
}

} // namespace quilmar
