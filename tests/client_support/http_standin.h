#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <vector>

namespace quilmar::fixtures
{

// A tiny HTTP/1.1 server on the loopback interface for the update check's
// tests and trials: each path answers with a status and a body, optionally
// held back in pieces that the test releases one by one (so it can watch
// the progress between them) or cut short (the connection closes before the
// whole body promised by Content-Length). Every request is recorded with its
// path and agent name. One request per connection; the answer closes it.
class HttpStandin : public QObject
{
    Q_OBJECT
  public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // Byte counts of the pieces held back: the first piece goes out with
        // the head, each further one at releasePiece(). Empty: all at once.
        std::vector<int> pieces;
        // Close after this many body bytes, though Content-Length names the
        // whole body (-1: send it all).
        int cutAfter = -1;
        // Above 0: the held pieces go out by themselves, this many
        // milliseconds apart (for trials; tests release them by hand).
        int pieceDelayMs = 0;
    };
    struct Request {
        QByteArray path;
        QByteArray agent;
    };

    explicit HttpStandin(QObject* parent = nullptr);

    // Listens on 127.0.0.1 at `port` (0: a free port).
    bool listen(quint16 port = 0);
    quint16 port() const { return server_.serverPort(); }
    QByteArray baseUrl() const;
    void close() { server_.close(); }

    void serve(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
    // Sends the next held piece of the running answer; false when none waits.
    bool releasePiece();

    const std::vector<Request>& requests() const { return requests_; }

  private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QByteArray, Answer> answers_;
    std::vector<Request> requests_;
    QPointer<QTcpSocket> holding_;
    QTimer trickle_;
    QByteArray heldBody_;
    std::vector<int> heldPieces_;
};

} // namespace quilmar::fixtures
