// A small program of the end-to-end test's own that offers a text for
// dragging, as any other application's selection would be: press on the
// window, move the mouse and let go over the target.
//
//   dragsource TEXT [FORMAT]
//
// FORMAT is a MIME type ("text/plain;charset=utf-8", ...) under which the
// UTF-8 bytes of TEXT alone are offered; without it the text is offered the
// usual way, in every text form (text/plain, UTF8_STRING, STRING, TEXT).
// The window stands at 400,300 and is 160 x 100. When the drag ends the
// program prints "dropped" or "not dropped", and exits 5 s later (the target
// fetches the text from it after the drop).
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

namespace {

class Source : public QLabel {
public:
    Source(QString text, QString format) : m_text(std::move(text)), m_format(std::move(format))
    {
        setText("drag: " + m_text);
        setAlignment(Qt::AlignCenter);
        setWindowTitle("dragsource");
    }

protected:
    void mousePressEvent(QMouseEvent *e) override { m_pressAt = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton) || m_started)
            return;
        if ((e->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_started = true;
        auto *mime = new QMimeData;
        if (m_format.isEmpty())
            mime->setText(m_text);
        else
            mime->setData(m_format, m_text.toUtf8());
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::IgnoreAction ? "not dropped" : "dropped");
        std::fflush(stdout);
        // The target fetches the text after the drop, from this program:
        // stay a while to hand it over.
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }

private:
    QString m_text;
    QString m_format;
    QPoint m_pressAt;
    bool m_started = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dragsource TEXT [FORMAT]\n");
        return 2;
    }
    Source w(QString::fromUtf8(argv[1]), argc > 2 ? QString::fromUtf8(argv[2]) : QString());
    w.setGeometry(400, 300, 160, 100);
    w.show();
    return app.exec();
}
