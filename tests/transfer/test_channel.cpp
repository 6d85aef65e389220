#include "support/OpenURL.h"
#include "support/TestServer.h"
#include "support/TinyProxy.h"
#include "transfer/ApplyProxy.h"
#include "transfer/Channels.h"
#include "transfer/TransferChannel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace veldra;
using namespace veldra::transfer;
using testsupport::TestServer;
using testsupport::TinyProxy;

Q_DECLARE_METATYPE(veldra::transfer::TransferState)

namespace
{

// A name too long for DNS: the resolver turns it down without asking anyone,
// so the test never leaves the machine.
QString UnresolvableHost()
{
    QStringList labels(5, QString(60, u'a'));
    return labels.join(u'.') + QStringLiteral(".invalid");
}

int Count(const QSignalSpy &spy, TransferState state)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).value<TransferState>() == state;
    return n;
}

// A fetch as these tests read it: the document into *text, or the error.
bool Fetch(TransferChannel &channel, const QString &url, QString *text, QString *error)
{
    const Result<QString> got = testsupport::OpenURL(channel, url);
    *text = got.ok() ? got.value() : QString();
    *error = got.error();
    return got.ok();
}

bool FetchBytes(TransferChannel &channel, const QString &url, QByteArray *bytes, QString *error)
{
    const Result<QByteArray> got = testsupport::OpenURLBytes(channel, url);
    *bytes = got.ok() ? got.value() : QByteArray();
    *error = got.error();
    return got.ok();
}

} // namespace

class TestChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fetchTextDecodesWindows1252();
    void fetchBytesExactly();
    void emptyDocument();
    void redirectsFollowed();
    void bodyEndings_data();
    void bodyEndings();
    void sizeLimit_data();
    void sizeLimit();
    void deadlineEndsATrickle();
    void lowSpeedEndsATrickle();
    void abortEndsAFetchMidStream();
    void abortFromInsideTheSink();
    void errorNoticeOutlastsTheTimers();
    void failures_data();
    void failures();
    void connectionRefused();
    void hostNotFound();
    void timeOut();
    void timeOutCountsSilenceOnly();
    void busyUntilTheReplyFinishes();
    void throughNamedProxy();
    void proxyFailures_data();
    void proxyFailures();
    void invalidProxyTextNeverConnectsDirectly_data();
    void invalidProxyTextNeverConnectsDirectly();
    void systemProxyInAccessModeZero();
    void channelDeletedDuringFetch();

private:
    TestServer m_server;
};

void TestChannel::initTestCase()
{
    for (const char *name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.putFile(QStringLiteral("doc.txt"), QByteArray("caf\xe9 \x80\r\nline 2")));
    qRegisterMetaType<TransferState>();
}

void TestChannel::fetchTextDecodesWindows1252()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    QCOMPARE(channel.requestTimeout(), 60);
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    QString text, error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/doc.txt")), &text, &error), qPrintable(error));
    QCOMPARE(text, QStringLiteral("caf\u00e9 \u20ac\r\nline 2"));
    QCOMPARE(Count(states, TransferState::Error), 0);
    QCOMPARE(Count(states, TransferState::ResponseCompleted), 1);
    QVERIFY(!channel.StillExecuting());
}

void TestChannel::fetchBytesExactly()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    QByteArray bytes, expected;
    for (int i = 0; i < 256; ++i)
        expected.append(char(i));
    QString error;
    QVERIFY2(FetchBytes(channel, m_server.url(QStringLiteral("/_test/bytes")), &bytes, &error), qPrintable(error));
    QCOMPARE(bytes, expected);
}

void TestChannel::emptyDocument()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    QString text = QStringLiteral("stale"), error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/_test/empty")), &text, &error), qPrintable(error));
    QCOMPARE(text, QString());
}

void TestChannel::redirectsFollowed()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    QString text, error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/_test/redirect/5/doc.txt")), &text, &error),
             qPrintable(error));
    QVERIFY(text.startsWith(QStringLiteral("caf")));
}

void TestChannel::bodyEndings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("chunks and the final empty one") << "/_test/chunked"
                                                    << "a whole document in chunks\r\n";
    QTest::newRow("chunks of a file") << "/_test/chunked/doc.txt"
                                      << "caf\u00e9 \u20ac\r\nline 2";
    QTest::newRow("closed connection, no length") << "/_test/unframed"
                                                  << "ended by the closed connection\r\n";
    QTest::newRow("length reached") << "/doc.txt"
                                    << "caf\u00e9 \u20ac\r\nline 2";
    // Sent encoded though nobody asked: stored decoded, never as it came.
    QTest::newRow("gzip-encoded") << "/_test/gzip/doc.txt"
                                  << "caf\u00e9 \u20ac\r\nline 2";
}

void TestChannel::bodyEndings()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    TransferChannel channel(QStringLiteral("HTTP"));
    QString got, error;
    QVERIFY2(Fetch(channel, m_server.url(path), &got, &error), qPrintable(error));
    QCOMPARE(got, text);
}

void TestChannel::sizeLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("description");
    QTest::newRow("endless") << "/_test/endless" << qint64(1024 * 1024)
                             << "The document exceeds the size limit of 1 MiB";
    QTest::newRow("endless chunks") << "/_test/endlesschunked" << qint64(3 * 1024 * 1024)
                                    << "The document exceeds the size limit of 3 MiB";
    // An announced length over the limit fails before the body is read.
    // doc.txt holds 14 bytes.
    QTest::newRow("announced") << "/doc.txt" << qint64(13) << "The document exceeds the size limit of 13 bytes";
    QTest::newRow("exactly the limit") << "/doc.txt" << qint64(14) << "";
    QTest::newRow("unannounced") << "/_test/unframed" << qint64(20)
                                 << "The document exceeds the size limit of 20 bytes";
    // 64 MiB of zeros in 64 KiB: the limit counts what the body decodes to.
    QTest::newRow("decoded") << "/_test/gzipbomb/64" << qint64(1024 * 1024)
                             << "The document exceeds the size limit of 1 MiB";
}

void TestChannel::sizeLimit()
{
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(QString, description);
    TransferChannel channel(QStringLiteral("HTTP"));
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    qint64 received = 0;
    const Status fetched = channel.Fetch(
        m_server.url(path),
        [&received](QByteArrayView piece) {
            received += piece.size();
            return Status();
        },
        transfer::DownloadLimit{limit, 60});
    QCOMPARE(fetched.error(), description);
    QVERIFY(received <= limit);
    QCOMPARE(Count(states, TransferState::Error), description.isEmpty() ? 0 : 1);
    QVERIFY(!channel.StillExecuting());
}

void TestChannel::deadlineEndsATrickle()
{
    // Never a second of silence, but the whole document takes far too long.
    TransferChannel channel(QStringLiteral("HTTP"));
    channel.setRequestTimeout(2);
    QElapsedTimer clock;
    clock.start();
    const Status fetched = channel.Fetch(
        m_server.url(QStringLiteral("/_test/trickle/40/0.2")), [](QByteArrayView) { return Status(); },
        transfer::DownloadLimit{1024, 1});
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(
        fetched.error(),
        QStringLiteral("Time-out: the document from 127.0.0.1:%1 did not arrive within 1 second").arg(m_server.port()));
}

void TestChannel::lowSpeedEndsATrickle()
{
    // Five bytes a second, never a second of silence and far from the deadline.
    TransferChannel channel(QStringLiteral("HTTP"));
    channel.setRequestTimeout(2);
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    QElapsedTimer clock;
    clock.start();
    const Status fetched = channel.Fetch(
        m_server.url(QStringLiteral("/_test/trickle/100/0.2")), [](QByteArrayView) { return Status(); },
        transfer::DownloadLimit{1024, 60, 100, 2});
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fetched.error(), QStringLiteral("Time-out: the document from 127.0.0.1:%1 arrived at less than "
                                             "100 bytes a second for 2 seconds")
                                  .arg(m_server.port()));
    QCOMPARE(Count(states, TransferState::Error), 1);
}

void TestChannel::abortEndsAFetchMidStream()
{
    // As the progress window's Cancel does it: every channel at once.
    ProxyValues proxies;
    Channels net;
    QSignalSpy states(&net.HTTP(), &TransferChannel::StateChanged);
    qint64 received = 0;
    bool busyBefore = false;
    QTimer::singleShot(300, &net, [&net, &busyBefore] {
        busyBefore = net.busy();
        net.abortAll();
    });
    const Status fetched = net.HTTP().Fetch(
        m_server.url(QStringLiteral("/_test/trickle/100/0.05")),
        [&received](QByteArrayView piece) {
            received += piece.size();
            return Status();
        },
        transfer::DownloadLimit{});
    QCOMPARE(fetched.error(), QStringLiteral("The transfer was cancelled"));
    QVERIFY(busyBefore);
    QVERIFY(net.HTTP().wasAborted());
    QCOMPARE(Count(states, TransferState::Error), 0); // the user's own act is no error
    QVERIFY(received > 0 && received < 100);
    QVERIFY(!net.busy());
    // The next fetch starts afresh.
    QString text, error;
    QVERIFY2(Fetch(net.HTTP(), m_server.url(QStringLiteral("/doc.txt")), &text, &error), qPrintable(error));
    QVERIFY(!net.HTTP().wasAborted());
}

void TestChannel::abortFromInsideTheSink()
{
    // The sink runs inside curl; the cancel it asks for waits until curl has
    // returned, and the rest of the body reaches no one.
    TransferChannel channel(QStringLiteral("HTTP"));
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    int pieces = 0;
    QElapsedTimer clock;
    clock.start();
    const Status fetched = channel.Fetch(
        m_server.url(QStringLiteral("/_test/halves")),
        [&](QByteArrayView) {
            ++pieces;
            channel.abort();
            return Status();
        },
        transfer::DownloadLimit{});
    QCOMPARE(fetched.error(), QStringLiteral("The transfer was cancelled"));
    QCOMPARE(pieces, 1);
    QVERIFY2(clock.elapsed() < 400, qPrintable(QString::number(clock.elapsed()))); // not after the pause
    QVERIFY(channel.wasAborted());
    QCOMPARE(Count(states, TransferState::Error), 0);
    QVERIFY(!channel.StillExecuting());
}

void TestChannel::errorNoticeOutlastsTheTimers()
{
    // The error notice is shown while the fetch still waits for it (a modal
    // box runs its own event loop); the fetch's timers must not fire into the
    // ended request meanwhile.
    TransferChannel channel(QStringLiteral("HTTP"));
    channel.setRequestTimeout(1);
    int notices = 0;
    connect(&channel, &TransferChannel::StateChanged, &channel, [&notices](TransferState state) {
        if (state != TransferState::Error)
            return;
        ++notices;
        QEventLoop box;
        QTimer::singleShot(2500, &box, &QEventLoop::quit);
        box.exec();
    });
    const Status fetched = channel.Fetch(
        m_server.url(QStringLiteral("/_test/endless")), [](QByteArrayView) { return Status(); },
        transfer::DownloadLimit{1024 * 1024, 2});
    QCOMPARE(fetched.error(), QStringLiteral("The document exceeds the size limit of 1 MiB"));
    QCOMPARE(notices, 1);
}

void TestChannel::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("description");
    const auto url = [this](const char *path) { return m_server.url(QLatin1String(path)); };

    QTest::newRow("404") << url("/_test/status/404") << "HTTP 404 Not Found";
    QTest::newRow("missing file") << url("/no-such-file.txt") << "HTTP 404 File not found";
    QTest::newRow("500") << url("/_test/status/500") << "HTTP 500 Internal Server Error";
    QTest::newRow("403") << url("/_test/status/403") << "HTTP 403 Forbidden";
    QTest::newRow("body cut short")
        << url("/_test/truncated")
        << "The document arrived incomplete: the server closed the connection after 21 of 1000 bytes";
    QTest::newRow("closed without answer")
        << url("/_test/close")
        << QStringLiteral("The server 127.0.0.1:%1 closed the connection without answering").arg(m_server.port());
    QTest::newRow("too many redirects") << url("/_test/redirect/6/doc.txt") << "More than 5 redirects";
    QTest::newRow("redirect to ftp") << url("/_test/location?to=ftp://127.0.0.1/x")
                                     << "Redirect to ftp://127.0.0.1/x refused";
    QTest::newRow("redirect to a file") << url("/_test/location?to=file:///etc/passwd")
                                        << "Redirect to file:///etc/passwd refused";
    // A body counts only when it ended properly.
    QTest::newRow("invalid chunk size")
        << url("/_test/badchunk")
        << "The document arrived incomplete: the server sent an invalid chunk size after 16 bytes";
    QTest::newRow("cut mid-chunk")
        << url("/_test/chunkcut") << "The document arrived incomplete: the server closed the connection after 10 bytes";
    QTest::newRow("no final chunk")
        << url("/_test/chunknoend")
        << "The document arrived incomplete: the server closed the connection after 16 bytes";
    // Neither length nor chunks: only an orderly close ends the body.
    QTest::newRow("reset mid-body") << url("/_test/reset")
                                    << "The document arrived incomplete: the connection was reset after 896 bytes";
    // Never stored encoded: an encoding that cannot be decoded is refused.
    QTest::newRow("unknown encoding") << url("/_test/encoding/compress/doc.txt")
                                      << "The document cannot be used: the server sent it in an encoding";
    QTest::newRow("damaged gzip") << url("/_test/encoding/gzip/doc.txt")
                                  << "The document cannot be used: the server sent it in an encoding";
    // Only a 200 answer is a document.
    QTest::newRow("204") << url("/_test/status/204") << "HTTP 204 No Content";
    QTest::newRow("304") << url("/_test/status/304") << "HTTP 304 Not Modified";
    QTest::newRow("206") << url("/_test/status/206") << "HTTP 206 Partial Content";
    QTest::newRow("300") << url("/_test/status/300") << "HTTP 300 Multiple Choices";
    QTest::newRow("redirect without a target") << url("/_test/status/302") << "HTTP 302 Found";
    QTest::newRow("interim answer only") << url("/_test/status/103")
                                         << "The server closed the connection in the middle of its answer";
    QTest::newRow("not http") << "file:///etc/passwd"
                              << "Not an http or https address: file:///etc/passwd";
    QTest::newRow("no address") << ""
                                << "Not an http or https address";
}

void TestChannel::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, description);

    TransferChannel channel(QStringLiteral("HTTP"));
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    QString text = QStringLiteral("stale"), error;
    QVERIFY(!Fetch(channel, url, &text, &error));
    QVERIFY2(error.startsWith(description), qPrintable(error));
    QCOMPARE(text, QString());
    QCOMPARE(Count(states, TransferState::Error), 1);
    QVERIFY(!channel.StillExecuting());

    QByteArray bytes("stale");
    QVERIFY(!FetchBytes(channel, url, &bytes, &error));
    QVERIFY2(error.startsWith(description), qPrintable(error));
    QCOMPARE(bytes, QByteArray());
}

void TestChannel::connectionRefused()
{
    const quint16 port = TinyProxy::FreePort();
    TransferChannel channel(QStringLiteral("HTTP"));
    QString text, error;
    QVERIFY(!Fetch(channel, QStringLiteral("http://127.0.0.1:%1/doc.txt").arg(port), &text, &error));
    QCOMPARE(error, QStringLiteral("Connection refused by 127.0.0.1:%1").arg(port));
}

void TestChannel::hostNotFound()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    QString text, error;
    QVERIFY(
        !Fetch(channel, QStringLiteral("http://") + UnresolvableHost() + QStringLiteral("/doc.txt"), &text, &error));
    QCOMPARE(error, QStringLiteral("Host not found: ") + UnresolvableHost());
}

void TestChannel::timeOut()
{
    TransferChannel channel(QStringLiteral("HTTP"));
    channel.setRequestTimeout(1);
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    QString text, error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Fetch(channel, m_server.url(QStringLiteral("/_test/slow/6")), &text, &error));
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(error, QStringLiteral("Time-out: no answer from 127.0.0.1:%1 within 1 second").arg(m_server.port()));
    QCOMPARE(Count(states, TransferState::Error), 1);
    QVERIFY(!channel.StillExecuting());
}

void TestChannel::timeOutCountsSilenceOnly()
{
    // Four bytes over two seconds, never a second of silence: not a time-out.
    TransferChannel channel(QStringLiteral("HTTP"));
    channel.setRequestTimeout(1);
    QString text, error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/_test/trickle/4/0.5")), &text, &error), qPrintable(error));
    QCOMPARE(text, QStringLiteral("xxxx"));
}

void TestChannel::busyUntilTheReplyFinishes()
{
    // A handler that runs inside a fetch and waits for the same channel (as a
    // second download would) returns once the first reply has finished.
    ProxyValues proxies;
    Channels net;
    TransferChannel &channel = net.HTTP();
    bool busyBefore = false, busyAfter = true, innerOk = false;
    QString innerText;
    QTimer::singleShot(300, &channel, [&] {
        busyBefore = channel.StillExecuting();
        net.WaitForTransfer(channel, proxies);
        busyAfter = channel.StillExecuting();
        QString error;
        innerOk = Fetch(channel, m_server.url(QStringLiteral("/doc.txt")), &innerText, &error);
    });
    QString text, error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/_test/slow/1")), &text, &error), qPrintable(error));
    QCOMPARE(text, QStringLiteral("slow answer\r\n"));
    QVERIFY(busyBefore);
    QVERIFY(!busyAfter);
    QVERIFY(innerOk);
    QVERIFY(innerText.startsWith(QStringLiteral("caf")));
    QVERIFY(!channel.StillExecuting());
}

void TestChannel::throughNamedProxy()
{
    TinyProxy proxy;
    QVERIFY2(proxy.start(), qPrintable(proxy.errorString()));
    TransferChannel channel(QStringLiteral("HTTP"));
    ApplyProxy(channel, QStringLiteral("127.0.0.1"), QString::number(proxy.port()));
    QString text, error;
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/doc.txt?via=proxy")), &text, &error), qPrintable(error));
    QVERIFY(text.startsWith(QStringLiteral("caf")));
    QVERIFY2(proxy.log().contains(QStringLiteral("GET ") + m_server.url(QStringLiteral("/doc.txt?via=proxy"))),
             qPrintable(proxy.log()));
}

void TestChannel::proxyFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("407") << "auth";
    QTest::newRow("refused") << "refused";
    QTest::newRow("not found") << "notfound";
}

void TestChannel::proxyFailures()
{
    QFETCH(QString, kind);
    TinyProxy authProxy(QStringLiteral("user"), QStringLiteral("secret"));
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = TinyProxy::FreePort();
    QString expected;
    if (kind == QLatin1String("auth")) {
        QVERIFY2(authProxy.start(), qPrintable(authProxy.errorString()));
        port = authProxy.port();
        expected = QStringLiteral("The proxy server 127.0.0.1:%1 requires a user name and password (HTTP 407)");
    } else if (kind == QLatin1String("refused")) {
        expected = QStringLiteral("Connection refused by the proxy server 127.0.0.1:%1");
    } else {
        host = UnresolvableHost();
        expected = QStringLiteral("Proxy server not found: ") + host + QStringLiteral(":%1");
    }
    TransferChannel channel(QStringLiteral("HTTP"));
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    ApplyProxy(channel, host, QString::number(port));
    QString text, error;
    QVERIFY(!Fetch(channel, m_server.url(QStringLiteral("/doc.txt")), &text, &error));
    QCOMPARE(error, expected.arg(port));
    QCOMPARE(text, QString());
    QCOMPARE(Count(states, TransferState::Error), 1);
}

void TestChannel::invalidProxyTextNeverConnectsDirectly_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no host") << ""
                             << "81"
                             << "no proxy server is named";
    QTest::newRow("port 00") << "127.0.0.1"
                             << "00"
                             << "1 to 65535";
    QTest::newRow("port blank zero") << "127.0.0.1"
                                     << " 0"
                                     << "1 to 65535";
    QTest::newRow("empty port") << "127.0.0.1"
                                << ""
                                << "1 to 65535";
    QTest::newRow("port too high") << "127.0.0.1"
                                   << "70000"
                                   << "1 to 65535";
    QTest::newRow("fractional port") << "127.0.0.1"
                                     << "80.5"
                                     << "1 to 65535";
}

void TestChannel::invalidProxyTextNeverConnectsDirectly()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, problem);
    TransferChannel channel(QStringLiteral("HTTP"));
    QSignalSpy states(&channel, &TransferChannel::StateChanged);
    ApplyProxy(channel, host, port);
    QCOMPARE(channel.accessType(), AccessType::NamedProxy);
    const qsizetype before = m_server.requests().size();
    QString text, error;
    QVERIFY(!Fetch(channel, m_server.url(QStringLiteral("/doc.txt")), &text, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Invalid proxy setting \"") + channel.proxy() + QLatin1Char('"')),
             qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    QCOMPARE(Count(states, TransferState::Error), 1);
    QTest::qWait(200);
    QCOMPARE(m_server.requests().size(), before);
}

void TestChannel::systemProxyInAccessModeZero()
{
    TinyProxy proxy;
    QVERIFY2(proxy.start(), qPrintable(proxy.errorString()));
    TransferChannel channel(QStringLiteral("HTTP"));
    ApplyProxy(channel, QStringLiteral("ignored"), QStringLiteral("0"));
    QCOMPARE(channel.accessType(), AccessType::Default);

    QString text, error;
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port()).toUtf8());
    const bool viaEnvironment = Fetch(channel, m_server.url(QStringLiteral("/doc.txt?mode=0")), &text, &error);
    qunsetenv("http_proxy");
    QVERIFY2(viaEnvironment, qPrintable(error));
    QVERIFY2(proxy.log().contains(m_server.url(QStringLiteral("/doc.txt?mode=0"))), qPrintable(proxy.log()));

    // A host the system names as reached directly is.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port()).toUtf8());
    qputenv("no_proxy", "127.0.0.1");
    const bool exempt = Fetch(channel, m_server.url(QStringLiteral("/doc.txt?mode=noproxy")), &text, &error);
    qunsetenv("http_proxy");
    qunsetenv("no_proxy");
    QVERIFY2(exempt, qPrintable(error));
    QVERIFY(!proxy.log().contains(QStringLiteral("mode=noproxy")));
    QVERIFY(m_server.requests().contains(QStringLiteral("GET /doc.txt?mode=noproxy HTTP/1.1")));

    // The user name and password of a system proxy go with the request.
    TinyProxy guarded(QStringLiteral("user"), QStringLiteral("s3cret"));
    QVERIFY2(guarded.start(), qPrintable(guarded.errorString()));
    qputenv("http_proxy", QStringLiteral("http://user:s3cret@127.0.0.1:%1").arg(guarded.port()).toUtf8());
    const bool authorised = Fetch(channel, m_server.url(QStringLiteral("/doc.txt?mode=auth")), &text, &error);
    qunsetenv("http_proxy");
    QVERIFY2(authorised, qPrintable(error));
    QVERIFY(text.startsWith(QStringLiteral("caf")));

    // Without it, the same channel connects directly.
    QVERIFY2(Fetch(channel, m_server.url(QStringLiteral("/doc.txt?mode=direct")), &text, &error), qPrintable(error));
    QVERIFY(!proxy.log().contains(QStringLiteral("mode=direct")));
    QVERIFY(m_server.requests().contains(QStringLiteral("GET /doc.txt?mode=direct HTTP/1.1")));
}

void TestChannel::channelDeletedDuringFetch()
{
    auto *channel = new TransferChannel(QStringLiteral("HTTP"));
    QTimer::singleShot(300, [channel] { delete channel; });
    QString text, error;
    QVERIFY(!Fetch(*channel, m_server.url(QStringLiteral("/_test/slow/2")), &text, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestChannel)
#include "test_channel.moc"
