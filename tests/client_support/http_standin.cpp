/*
 * Serves a configured answer for each request path over loopback HTTP and records each request's
 * path and User-Agent. Headers always announce the full body length, while the body may be cut
 * short or held back in pieces. Held pieces go out when the test calls releasePiece, or on a timer
 * when the answer sets a delay. Only one socket is held at a time.
 */
#include "http_standin.h"

#include <QHostAddress>

namespace quilmar::fixtures
{

namespace
{
// Status texts for the codes the tests use; any other code reads "Error".
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Error";
    }
}
} // namespace

HttpStandin::HttpStandin(QObject* parent) : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &HttpStandin::onConnection);
    // Each timer tick releases one piece; the timer stops when nothing is left to hold.
    connect(&trickle_, &QTimer::timeout, this, [this] {
        if (!releasePiece())
            trickle_.stop();
    });
}

bool HttpStandin::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

QByteArray HttpStandin::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + "/";
}

void HttpStandin::onConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpStandin::onReadable(QTcpSocket* socket)
{
    // Bytes gather in a socket property because a request can arrive over several reads. Nothing
    // is parsed until the blank line ends the head, and each socket is answered once.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const int headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    const QList<QByteArray> lines = request.left(headEnd).split('\n');
    // The path is the second word of the request line. Header lines keep a trailing \r from the
    // split on \n, which trimmed() removes; mid(11) skips "user-agent:".
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request seen{first.value(1), {}};
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("user-agent:"))
            seen.agent = line.mid(11).trimmed();
    requests_.push_back(seen);

    const auto found = answers_.constFind(seen.path);
    // An unserved path gets a 404 with a short body.
    const Answer answer = found != answers_.constEnd() ? *found : Answer{404, "no such file", {}, -1, 0};
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " " + reason(answer.status) +
                  "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
    // The cut applies after Content-Length was written from the whole body, so the client sees a
    // short body and a closed connection.
    QByteArray body = answer.cutAfter >= 0 ? answer.body.left(answer.cutAfter) : answer.body;
    if (answer.pieces.empty()) {
        socket->write(body);
        socket->disconnectFromHost();
        return;
    }
    holding_ = socket;
    // The first piece is written now; later pieces wait, and after the last listed piece the
    // remainder still waits for one more release.
    heldPieces_.assign(answer.pieces.begin() + 1, answer.pieces.end());
    socket->write(body.left(answer.pieces.front()));
    heldBody_ = body.mid(answer.pieces.front());
    if (answer.pieceDelayMs > 0)
        trickle_.start(answer.pieceDelayMs);
}

bool HttpStandin::releasePiece()
{
    if (!holding_)
        return false;
    // With no listed pieces left, the remainder goes out and the connection closes. With body
    // 12345 and pieces {2468, 9871, 6}, the releases send 9,871 and then 6, and the second release
    // closes.
    if (heldPieces_.empty()) {
        holding_->write(heldBody_);
        heldBody_.clear();
        holding_->disconnectFromHost();
        holding_ = nullptr;
        return true;
    }
    const int piece = heldPieces_.front();
    heldPieces_.erase(heldPieces_.begin());
    holding_->write(heldBody_.left(piece));
    heldBody_.remove(0, piece);
    if (heldPieces_.empty() && heldBody_.isEmpty()) {
        holding_->disconnectFromHost();
        holding_ = nullptr;
    }
    return true;
}

} // namespace quilmar::fixtures
