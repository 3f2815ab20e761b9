#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace quilmar
{

// How a GET ended.
struct HttpResult {
    // The whole answer arrived with status 200 and is in the local file.
    bool complete = false;
    int status = 0;   // the HTTP status, 0 when no answer came
    qint64 bytes = 0; // bytes received
    QString error;    // why it is not complete (for a developer's log)
};

// The online client's HTTP component: GETs one URL (http or https) into a
// local file, with the agent name "Quilmar Online". Progress (the bytes
// received so far) and the end of the transfer arrive as events on the
// thread that owns the component (the user-interface thread), never inside
// get() itself. The local file is replaced only by a complete answer with
// status 200: the body goes to a temporary file beside it that is renamed
// into place at the end; any other end (an error status, a broken or cut
// connection, a time-out, an answer longer than `maxBytes`) leaves the local
// file as it was. One GET at a time: a new get() abandons the running one,
// whose end is then never reported.
class HttpDownload : public QObject
{
    Q_OBJECT
  public:
    static constexpr const char* AgentName = "Quilmar Online";

    using QObject::QObject;

    virtual void get(const QUrl& url, const QString& localFile, qint64 maxBytes) = 0;
    // Abandons the running GET (its end is not reported).
    virtual void abort() = 0;
    // The URL of the current (or last) GET.
    const QUrl& url() const { return url_; }

    // Starts a GET and waits for its end, letting events run meanwhile, at
    // most `deadlineMs`; a GET still running then is abandoned and reported
    // as failed. For start-up only, while no window takes input.
    HttpResult getAndWait(const QUrl& url, const QString& localFile, qint64 maxBytes, int deadlineMs);

  signals:
    void progress(qint64 bytesReceived);
    void finished(const quilmar::HttpResult& result);

  protected:
    void setUrl(const QUrl& url) { url_ = url; }

  private:
    QUrl url_;
};

} // namespace quilmar
