#pragma once

#include "platform/http_download.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSaveFile>

#include <memory>

class QNetworkReply;

namespace quilmar
{

// The HTTP component on QNetworkAccessManager. A transfer that exchanges no
// bytes for IdleTimeoutMs ends as failed, so a silent server never holds the
// client. Redirects are followed unless they lead from https to http.
class NetworkHttpDownload final : public HttpDownload
{
    Q_OBJECT
  public:
    static constexpr int IdleTimeoutMs = 5000;
    static constexpr int HttpOk = 200;

    explicit NetworkHttpDownload(QObject* parent = nullptr);
    ~NetworkHttpDownload() override;

    void get(const QUrl& url, const QString& localFile, qint64 maxBytes) override;
    void abort() override;

  private:
    void onReadyRead();
    void onFinished();
    // Reports a GET that ends before any network work, after get() returned.
    void failLater(const QString& error);
    void fail(const QString& error);

    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    qint64 maxBytes_ = 0;
    qint64 received_ = 0;
    int status_ = 0;
    int generation_ = 0;
};

} // namespace quilmar
