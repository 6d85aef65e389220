// What the program is told before any window exists: the command line, the
// server to use, and whether there is a display to show windows on.
#include "desktop/Display.h"
#include "settings/CommandLine.h"
#include "settings/Module1.h"
#include "settings/ServerUrl.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace veldra;
using settings::CommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

namespace
{

CommandLine Parse(const QStringList &options)
{
    return settings::ParseCommandLine(QStringList{QStringLiteral("/usr/bin/veldra")} + options);
}

QProcessEnvironment Env(const QStringList &assignments)
{
    QProcessEnvironment env;
    for (const QString &a : assignments)
        env.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    return env;
}

} // namespace

class TestStartOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void commandLine_data();
    void commandLine();
    void helpAndVersionText();
    void refusalIsOneLine();
    void libraryUrl_data();
    void libraryUrl();
    void maskedAddress();
    void serverChoice();
    void display_data();
    void display();

private:
    void writeServerSetting(const QByteArray &line);
    QTemporaryDir m_config;
};

void TestStartOptions::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QCoreApplication::setApplicationName(QStringLiteral("Veldra"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.3"));
}

void TestStartOptions::init()
{
    QFile::remove(m_config.path() + QStringLiteral("/Veldra/Veldra.conf"));
}

void TestStartOptions::writeServerSetting(const QByteArray &line)
{
    QVERIFY(testsupport::WriteFile(m_config.path() + QStringLiteral("/Veldra/Veldra.conf"),
                                   "[Proxy_Settings]\nHTTP=\n[Server]\n" + line + "\n"));
}

void TestStartOptions::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("server"); // "-" when none was given
    QTest::addColumn<QString>("platform");

    using A = CommandLine::Action;
    const QString none = QStringLiteral("-");
    QTest::newRow("nothing") << QStringList() << A::Run << none << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << A::Help << none << QString();
    QTest::newRow("--help wins") << QStringList{QStringLiteral("--server"), QStringLiteral("x"),
                                                QStringLiteral("--help")}
                                 << A::Help << none << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << A::Version << none << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << A::Version << none << QString();
    QTest::newRow("--server URL") << QStringList{QStringLiteral("--server"), QStringLiteral("http://a.example/")}
                                  << A::Run << QStringLiteral("http://a.example/") << QString();
    QTest::newRow("--server=URL") << QStringList{QStringLiteral("--server=http://a.example/")} << A::Run
                                  << QStringLiteral("http://a.example/") << QString();
    // Given empty, it is given: the server check refuses it later.
    QTest::newRow("--server empty") << QStringList{QStringLiteral("--server=")} << A::Run << QString() << QString();
    QTest::newRow("last --server wins") << QStringList{QStringLiteral("--server=http://a/"),
                                                       QStringLiteral("--server=http://b/")}
                                        << A::Run << QStringLiteral("http://b/") << QString();
    // Qt's own options, as the window system has always taken them.
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << A::Run
                               << none << QStringLiteral("offscreen");
    QTest::newRow("-style, -reverse") << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                                                     QStringLiteral("-reverse")}
                                      << A::Run << none << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << A::Refuse << none << QString();
    QTest::newRow("no value") << QStringList{QStringLiteral("--server")} << A::Refuse << none << QString();
    QTest::newRow("argument") << QStringList{QStringLiteral("http://a.example/")} << A::Refuse << none << QString();
}

void TestStartOptions::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(QString, server);
    const CommandLine parsed = Parse(options);
    QTEST(parsed.action, "action");
    if (parsed.action != CommandLine::Action::Run)
        return;
    QCOMPARE(parsed.server.has_value(), server != QLatin1String("-"));
    if (parsed.server)
        QCOMPARE(*parsed.server, server);
    QTEST(parsed.platform, "platform");
}

void TestStartOptions::helpAndVersionText()
{
    QCOMPARE(Parse({QStringLiteral("--version")}).text, QStringLiteral("Veldra 2.0.3"));
    const QString help = Parse({QStringLiteral("--help")}).text;
    QVERIFY2(help.startsWith(QStringLiteral("Usage: veldra [options]")), qPrintable(help));
    for (const char *listed : {"-h, --help", "-v, --version", "--server <URL>"})
        QVERIFY2(help.contains(QLatin1String(listed)), listed);
    // Qt's options are accepted but are not ours to offer.
    for (const char *hidden : {"platform", "style", "help-all"})
        QVERIFY2(!help.contains(QLatin1String(hidden)), hidden);
}

void TestStartOptions::refusalIsOneLine()
{
    const QString text = Parse({QStringLiteral("--bogus")}).text;
    QVERIFY2(text.startsWith(QStringLiteral("veldra: ")) && text.contains(QLatin1String("bogus")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char('\n')));
}

void TestStartOptions::libraryUrl_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("library"); // empty: refused
    QTest::addColumn<QString>("reason");  // part of the refusal

    const QString lib = QStringLiteral("/software/corvane/");
    QTest::newRow("server root") << QStringLiteral("http://faq.example.org/")
                                 << QStringLiteral("http://faq.example.org") + lib << QString();
    QTest::newRow("no slash, port") << QStringLiteral("http://faq.example.org:8080")
                                    << QStringLiteral("http://faq.example.org:8080") + lib << QString();
    QTest::newRow("blanks around") << QStringLiteral("  http://faq.example.org/ ")
                                   << QStringLiteral("http://faq.example.org") + lib << QString();
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTP://Faq.Example.org/")
                                       << QStringLiteral("http://faq.example.org") + lib << QString();
    QTest::newRow("a folder holding the library") << QStringLiteral("http://example.org/mirror")
                                                  << QStringLiteral("http://example.org/mirror") + lib << QString();
    QTest::newRow("the library itself") << QStringLiteral("http://faq.example.org/software/corvane/")
                                        << QStringLiteral("http://faq.example.org") + lib << QString();
    QTest::newRow("the library without slash") << QStringLiteral("http://faq.example.org/software/corvane")
                                               << QStringLiteral("http://faq.example.org") + lib << QString();
    QTest::newRow("IPv6") << QStringLiteral("http://[::1]:8471/") << QStringLiteral("http://[::1]:8471") + lib
                          << QString();
    QTest::newRow("space in the path") << QStringLiteral("http://example.org/my docs/")
                                       << QStringLiteral("http://example.org/my%20docs") + lib << QString();
    QTest::newRow("https") << QStringLiteral("https://faq.example.org/")
                           << QStringLiteral("https://faq.example.org") + lib << QString();
    QTest::newRow("https, port") << QStringLiteral("https://127.0.0.1:8443")
                                 << QStringLiteral("https://127.0.0.1:8443") + lib << QString();

    QTest::newRow("ftp") << QStringLiteral("ftp://faq.example.org/") << QString() << QStringLiteral("only http");
    QTest::newRow("bare host") << QStringLiteral("faq.example.org") << QString() << QStringLiteral("only http");
    QTest::newRow("no host") << QStringLiteral("http:///software/corvane/") << QString() << QStringLiteral("no host");
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("empty");
    QTest::newRow("password") << QStringLiteral("http://me:secret@faq.example.org/") << QString()
                              << QStringLiteral("password");
    QTest::newRow("password, bad port") << QStringLiteral("http://me:secret@faq.example.org:99999/") << QString()
                                        << QString();
    QTest::newRow("token only") << QStringLiteral("https://secret@faq.example.org/") << QString()
                                << QStringLiteral("password");
    QTest::newRow("query") << QStringLiteral("http://faq.example.org/?x=1") << QString() << QStringLiteral("folder");
    QTest::newRow("fragment") << QStringLiteral("http://faq.example.org/#top") << QString() << QStringLiteral("folder");
    QTest::newRow("port 0") << QStringLiteral("http://faq.example.org:0/") << QString() << QStringLiteral("port");
    QTest::newRow("bad port") << QStringLiteral("http://faq.example.org:99999/") << QString() << QString();
}

void TestStartOptions::libraryUrl()
{
    QFETCH(QString, server);
    QFETCH(QString, library);
    QFETCH(QString, reason);
    const Result<QString> url = settings::LibraryUrlFor(server);
    if (!library.isEmpty()) {
        QVERIFY2(url.ok(), qPrintable(url.error()));
        QCOMPARE(url.value(), library);
        return;
    }
    QVERIFY2(!url.ok(), qPrintable(url.value()));
    QVERIFY2(url.error().contains(reason) && url.error().contains(settings::MaskedAddress(server.trimmed())),
             qPrintable(url.error()));
    QVERIFY2(!url.error().contains(QLatin1String("secret")), qPrintable(url.error()));
}

void TestStartOptions::maskedAddress()
{
    using settings::MaskedAddress;
    QCOMPARE(MaskedAddress(QStringLiteral("http://me:secret@host:81/x?y")),
             QStringLiteral("http://me:***@host:81/x?y"));
    QCOMPARE(MaskedAddress(QStringLiteral("https://tok3n@host/")), QStringLiteral("https://***@host/"));
    QCOMPARE(MaskedAddress(QStringLiteral("http://me:p@ss@host/")), QStringLiteral("http://me:***@host/"));
    QCOMPARE(MaskedAddress(QStringLiteral("http://host/a@b")), QStringLiteral("http://host/a@b"));
    QCOMPARE(MaskedAddress(QStringLiteral("me:secret@host")), QStringLiteral("me:***@host"));
}

void TestStartOptions::serverChoice()
{
    const QString fromOption = QStringLiteral("http://option.example/software/corvane/");
    const QString fromSetting = QStringLiteral("http://setting.example/software/corvane/");

    // Nothing given: the build's server.
    QCOMPARE(settings::ChooseLibraryUrl(std::nullopt).value(), settings::DefaultServerUrl());
    writeServerSetting("URL=");
    QCOMPARE(settings::ChooseLibraryUrl(std::nullopt).value(), settings::DefaultServerUrl());

    writeServerSetting("URL=http://setting.example/");
    QCOMPARE(settings::ChooseLibraryUrl(std::nullopt).value(), fromSetting);
    // The command line wins, even over a good setting.
    QCOMPARE(settings::ChooseLibraryUrl(QStringLiteral("http://option.example")).value(), fromOption);

    // A refused address says where it came from.
    const Result<QString> badOption = settings::ChooseLibraryUrl(QStringLiteral("ftp://option.example/"));
    QVERIFY(!badOption.ok() && badOption.error().startsWith(QStringLiteral("--server: ")));
    const Result<QString> emptyOption = settings::ChooseLibraryUrl(QString());
    QVERIFY(!emptyOption.ok());
    writeServerSetting("URL=setting.example");
    const Result<QString> badSetting = settings::ChooseLibraryUrl(std::nullopt);
    QVERIFY(!badSetting.ok());
    QVERIFY2(badSetting.error().contains(QLatin1String("Veldra.conf")) &&
                 badSetting.error().contains(QLatin1String("[Server] URL")),
             qPrintable(badSetting.error()));
    // With a good option the bad setting does not matter.
    QCOMPARE(settings::ChooseLibraryUrl(QStringLiteral("http://option.example/")).value(), fromOption);
}

void TestStartOptions::display_data()
{
    QTest::addColumn<QString>("platformOption");
    QTest::addColumn<QString>("displayOption");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("missing");

    QTest::newRow("nothing") << QString() << QString() << QStringList() << true;
    QTest::newRow("DISPLAY") << QString() << QString() << QStringList{QStringLiteral("DISPLAY=:0")} << false;
    QTest::newRow("empty DISPLAY") << QString() << QString() << QStringList{QStringLiteral("DISPLAY=")} << true;
    QTest::newRow("WAYLAND_DISPLAY") << QString() << QString() << QStringList{QStringLiteral("WAYLAND_DISPLAY=w-1")}
                                     << false;
    QTest::newRow("-display") << QString() << QStringLiteral(":1") << QStringList() << false;
    QTest::newRow("offscreen") << QString() << QString() << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
                               << false;
    QTest::newRow("minimal with arguments")
        << QString() << QString() << QStringList{QStringLiteral("QT_QPA_PLATFORM=minimal:size=10x10")} << false;
    QTest::newRow("xcb without DISPLAY") << QString() << QString()
                                         << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"),
                                                        QStringLiteral("WAYLAND_DISPLAY=w-1")}
                                         << true;
    QTest::newRow("wayland without its variable")
        << QString() << QString()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("DISPLAY=:0")} << true;
    QTest::newRow("list, second works") << QString() << QString()
                                        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb"),
                                                       QStringLiteral("DISPLAY=:0")}
                                        << false;
    QTest::newRow("-platform over the environment")
        << QStringLiteral("offscreen") << QString() << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << false;
    QTest::newRow("-platform xcb") << QStringLiteral("xcb") << QString()
                                   << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << true;
}

void TestStartOptions::display()
{
    QFETCH(QString, platformOption);
    QFETCH(QString, displayOption);
    QFETCH(QStringList, environment);
    const QString missing = desktop::MissingDisplay(platformOption, displayOption, Env(environment));
    QTEST(!missing.isEmpty(), "missing");
    QVERIFY(!missing.contains(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "test_startoptions.moc"
