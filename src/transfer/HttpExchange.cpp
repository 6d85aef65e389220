#include "transfer/HttpExchange.h"

#include "transfer/FetchError.h"
#include "transfer/Log.h"

#include <QTcpSocket>

namespace veldra::transfer
{

namespace
{

QByteArray UserAgent()
{
    return "Veldra/" + QByteArray::number(VELDRA_VERSION_MAJOR) + '.' + QByteArray::number(VELDRA_VERSION_MINOR) + '.' +
           QByteArray::number(VELDRA_VERSION_PATCH);
}

bool IsPrintableAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (c <= 32 || c >= 127)
            return false;
    return true;
}

} // namespace

HttpExchange::HttpExchange(const QUrl &url, const QNetworkProxy &proxy, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_proxy(proxy)
{
}

HttpExchange::~HttpExchange()
{
    if (m_socket)
        m_socket->disconnect(this);
}

QString HttpExchange::proxyName() const
{
    if (m_proxy.type() == QNetworkProxy::NoProxy || m_proxy.type() == QNetworkProxy::DefaultProxy)
        return QString();
    return m_proxy.hostName() + QLatin1Char(':') + QString::number(m_proxy.port());
}

QByteArray HttpExchange::requestBytes() const
{
    // An HTTP proxy is asked for the absolute URL; a server for its path.
    QByteArray target;
    if (m_proxy.type() == QNetworkProxy::HttpProxy) {
        target = m_url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    } else {
        target = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (m_url.hasQuery())
            target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_url.port(80) != 80)
        host += ':' + QByteArray::number(m_url.port());
    if (!IsPrintableAscii(target) || !IsPrintableAscii(host))
        return QByteArray();
    // A system proxy may come with a user name and password
    // (http_proxy=http://user:password@host:port).
    QByteArray credentials;
    if (m_proxy.type() == QNetworkProxy::HttpProxy && !m_proxy.user().isEmpty())
        credentials = "Proxy-Authorization: Basic " +
                      (m_proxy.user() + QLatin1Char(':') + m_proxy.password()).toUtf8().toBase64() + "\r\n";
    // The document is asked for as it is, without a compression that could
    // turn a small answer into a huge one, on a connection of its own.
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " + UserAgent() +
           "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n" + credentials + "\r\n";
}

void HttpExchange::start()
{
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kReadSize);
    connect(m_socket, &QTcpSocket::connected, this, &HttpExchange::connected);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpExchange::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpExchange::closed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpExchange::socketError);
    if (m_proxy.type() == QNetworkProxy::HttpProxy) {
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->connectToHost(m_proxy.hostName(), m_proxy.port());
    } else {
        m_socket->setProxy(m_proxy.type() == QNetworkProxy::Socks5Proxy ? m_proxy
                                                                        : QNetworkProxy(QNetworkProxy::NoProxy));
        m_socket->connectToHost(m_url.host(), quint16(m_url.port(80)));
    }
}

void HttpExchange::stop(const QString &why)
{
    finish(why);
}

void HttpExchange::connected()
{
    const QByteArray request = requestBytes();
    if (request.isEmpty()) {
        finish(QStringLiteral("Not an http address: ") + m_url.toDisplayString());
        return;
    }
    m_socket->write(request);
    emit progressed();
}

void HttpExchange::readAvailable()
{
    while (!m_finished && m_socket->bytesAvailable() > 0) {
        const QByteArray data = m_socket->read(kReadSize);
        if (data.isEmpty())
            break;
        emit progressed();
        process(data);
    }
}

void HttpExchange::process(const QByteArray &data)
{
    QByteArray body;
    m_answer.feed(data, &body);
    if (!m_headSeen && m_answer.headReady()) {
        m_headSeen = true;
        if (onHead && !onHead(m_answer)) {
            finish(QString());
            return;
        }
    }
    if (!body.isEmpty() && m_headSeen && onBody) {
        if (const Status taken = onBody(body); !taken) {
            finish(taken.error());
            return;
        }
    }
    if (m_answer.failed())
        finish(m_answer.error());
    else if (m_answer.complete())
        finish(QString());
}

void HttpExchange::closed()
{
    if (m_finished)
        return;
    // What the socket still holds arrived before the end.
    readAvailable();
    if (m_finished)
        return;
    m_answer.connectionClosed();
    if (m_answer.complete())
        finish(QString());
    else if (!m_answer.answered())
        finish(
            DescribeClosedWithoutAnswer(m_url, m_proxy.type() == QNetworkProxy::HttpProxy ? proxyName() : QString()));
    else
        finish(m_answer.error());
}

void HttpExchange::socketError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::RemoteHostClosedError) {
        closed();
        return;
    }
    if (m_finished)
        return;
    finish(DescribeSocketError(error, m_socket->errorString(), m_url, proxyName()));
}

void HttpExchange::finish(const QString &why)
{
    if (m_finished)
        return;
    m_finished = true;
    m_error = why;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    qCDebug(lcTransfer) << "exchange with" << m_url.toDisplayString()
                        << "ended:" << (why.isEmpty() ? QStringLiteral("ok") : why);
    emit finished();
}

} // namespace veldra::transfer
