#pragma once
#include <QAbstractButton>
#include <QBoxLayout>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Pieces for views that apply their description in place: the page is built
// once and a change of state touches only what it changed, so the scroll
// position, the focus, the open cards and a text selection elsewhere stay.
namespace vt {

class TranslationService;

// A place in a page for one part made from a few inputs. apply() makes the
// part again, in the same place, only when its key (a text naming what the
// part shows) differs from the last one applied.
class PartSlot : public QWidget {
    Q_OBJECT
public:
    explicit PartSlot(QWidget *parent = nullptr);
    using Make = std::function<QWidget *(QWidget *parent)>;
    // Whether the part was made again.
    bool apply(const QString &key, const Make &make);
    // The next apply() makes the part again whatever its key (the language changed).
    void invalidate() { m_key.clear(); m_valid = false; }
    QWidget *part() const { return m_part; }

private:
    QVBoxLayout *m_box;
    QWidget *m_part = nullptr;
    QString m_key;
    bool m_valid = false;
};

// The widgets of a row kept by key across renders: a key that stays keeps
// its widget (the same object, with its focus), a new key gets one made, a
// key gone loses its widget, and the row follows the keys' order.
template <class W>
class KeyedRow {
public:
    // `stretch`: a stretch closes the row (a box's; a flowing row has none).
    explicit KeyedRow(QLayout *row, bool stretch = true) : m_row(row), m_stretch(stretch) {}

    QList<W *> sync(const QStringList &keys, const std::function<W *(const QString &key)> &make)
    {
        QHash<QString, W *> next;
        QList<W *> out;
        for (const QString &k : keys) {
            W *w = m_items.take(k);
            if (!w) w = make(k);
            next.insert(k, w);
            out.append(w);
        }
        for (W *gone : std::as_const(m_items)) {
            m_row->removeWidget(gone);
            gone->hide();
            gone->deleteLater();
        }
        m_items = std::move(next);
        if (keys != m_order) {
            while (QLayoutItem *it = m_row->takeAt(0)) delete it; // the widgets stay
            for (W *w : out) m_row->addWidget(w);
            if (auto *box = qobject_cast<QBoxLayout *>(m_row); box && m_stretch) box->addStretch(1);
            m_order = keys;
        }
        return out;
    }
    W *at(const QString &key) const { return m_items.value(key); }

private:
    QLayout *m_row;
    bool m_stretch;
    QHash<QString, W *> m_items;
    QStringList m_order;
};

// Calls `apply` after every change of the service's language, for as long
// as `context` lives; not after the answers of background batches it also
// notifies of: a view built in the language's words would be made again for
// each batch (texts that take a later answer follow it with `followText`).
void onLanguageSwitch(QObject *context, TranslationService &service, std::function<void()> apply);

} // namespace vt
