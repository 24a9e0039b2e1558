// A small real application for the desktop tests: an editable field and a read-only text,
// visible to accessibility. It takes one command per line on standard input and answers each
// with one line on standard output. Started with --side-list it is instead an editor with a
// list of documents beside it, used by mouse and keyboard alone.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QStringList>
#include <QTableWidget>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void reply(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray rectText(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QByteArray::number(origin.x()) + ' ' + QByteArray::number(origin.y()) + ' ' +
           QByteArray::number(widget->width()) + ' ' + QByteArray::number(widget->height());
}

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each format the clipboard offers with a digest of its data.
QByteArray clipboardDigest()
{
    QJsonObject formats;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        for (const QString& format : data->formats()) {
            if (format == QLatin1String("image/png") || format == QLatin1String("text/plain")) {
                formats.insert(
                    format,
                    QString::fromLatin1(
                        QCryptographicHash::hash(data->data(format), QCryptographicHash::Md5).toHex()));
            }
        }
    }
    return QJsonDocument(formats).toJson(QJsonDocument::Compact);
}

// Editors keep their open documents in a list beside the text; clicking a document there and
// then typing in the text is what an editor's user does.
int runSideListEditor(QApplication& application)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quenza documents"));
    auto* layout = new QHBoxLayout(&window);
    const QStringList names{QStringLiteral("notes.txt"), QStringLiteral("letter.txt"),
                            QStringLiteral("todo.txt")};
    auto* documents = new QTableWidget(0, 1, &window);
    // The list is filled anew whenever a document changes, marking the modified one, and the
    // open document is made its current row again.
    const auto fill = [documents, names](int modifiedRow) {
        const int open = std::max(documents->currentRow(), 0);
        documents->setRowCount(0);
        documents->setRowCount(static_cast<int>(names.size()));
        for (int row = 0; row < names.size(); ++row)
            documents->setItem(
                row, 0,
                new QTableWidgetItem(names[row] + (row == modifiedRow ? QStringLiteral(" *") : QString())));
        documents->setCurrentCell(open, 0);
    };
    fill(-1);
    documents->horizontalHeader()->hide();
    documents->verticalHeader()->hide();
    documents->horizontalHeader()->setStretchLastSection(true);
    documents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    documents->setFixedWidth(140);
    auto* editor = new QPlainTextEdit(&window);
    QObject::connect(
        editor, &QPlainTextEdit::modificationChanged, documents,
        [documents, fill](bool modified) { fill(modified ? std::max(documents->currentRow(), 0) : -1); });
    layout->addWidget(documents);
    layout->addWidget(editor);
    window.setGeometry(200, 150, 520, 240);
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    if (application.arguments().contains(QStringLiteral("--side-list")))
        return runSideListEditor(application);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quenza text app"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* view = new QPlainTextEdit(&window);
    view->setPlainText(QStringLiteral("Read only words here"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFixedHeight(60);
    layout->addWidget(field);
    layout->addWidget(view);
    window.setGeometry(200, 150, 420, 140);
    window.show();

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        std::string raw;
        if (!std::getline(std::cin, raw)) {
            application.quit();
            return;
        }
        const QString line = QString::fromStdString(raw);
        const QString command = line.section(u' ', 0, 0);
        const QString argument = line.section(u' ', 1);
        if (command == QLatin1String("window")) {
            reply(QByteArray::number(window.winId()));
        } else if (command == QLatin1String("geometry")) {
            reply(rectText(field) + ' ' + rectText(view));
        } else if (command == QLatin1String("set-field")) {
            field->setText(argument);
            reply("ok");
        } else if (command == QLatin1String("select-field")) {
            field->setFocus();
            field->setSelection(argument.section(u' ', 0, 0).toInt(), argument.section(u' ', 1, 1).toInt());
            reply("ok");
        } else if (command == QLatin1String("select-view")) {
            view->setFocus();
            QTextCursor cursor = view->textCursor();
            cursor.setPosition(argument.section(u' ', 0, 0).toInt());
            cursor.setPosition(argument.section(u' ', 0, 0).toInt() + argument.section(u' ', 1, 1).toInt(),
                               QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
            reply("ok");
        } else if (command == QLatin1String("field-text")) {
            reply(QJsonDocument(QJsonObject{{QStringLiteral("text"), field->text()}})
                      .toJson(QJsonDocument::Compact));
        } else if (command == QLatin1String("set-clipboard")) {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("image/png"), pngBytes());
            data->setText(QStringLiteral("clipboard text"));
            QGuiApplication::clipboard()->setMimeData(data);
            reply("ok");
        } else if (command == QLatin1String("clear-clipboard")) {
            QGuiApplication::clipboard()->clear();
            reply("ok");
        } else if (command == QLatin1String("hang")) {
            reply("ok");
            QThread::sleep(
                static_cast<unsigned long>(argument.toInt())); // an application that stops answering
        } else if (command == QLatin1String("clipboard")) {
            reply(clipboardDigest());
        } else {
            reply("unknown");
        }
    });
    return application.exec();
}
