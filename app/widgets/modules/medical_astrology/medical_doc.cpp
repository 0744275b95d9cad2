#include "widgets/modules/medical_astrology/medical_doc.h"

#include <QLayout>
#include <QPaintEvent>
#include <QScrollArea>
#include <QTimer>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vt {

void MedicalDocView::Page::ensure(int w)
{
    if (w == width || w <= 0)
        return;
    doc = build ? build(w) : mdoc::Doc{};
    spans.clear();
    width = w;
}

MedicalDocView::MedicalDocView(Build build, std::function<void(const QString &)> onTap, QWidget *parent)
    : MedicalDocView(std::make_shared<Page>(Page{std::move(build)}), std::move(onTap), parent)
{
}

MedicalDocView::MedicalDocView(std::shared_ptr<Page> page, std::function<void(const QString &)> onTap,
                               QWidget *parent)
    : ScenePanel(
          [page](double w) {
              page->ensure(int(w));
              return page->doc.scene;
          },
          0, parent),
      m_page(std::move(page))
{
    // The page's height follows from its width: the view takes the width its
    // layout gives and fixes its own height to the page built for it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (onTap) {
        // The last region drawn wins: the panel takes the first that holds a press.
        setHits(
            [page = m_page](double w) {
                page->ensure(int(w));
                QList<Hit> hits;
                for (auto it = page->doc.hits.rbegin(); it != page->doc.hits.rend(); ++it)
                    hits.append({it->rect, it->id});
                return hits;
            },
            std::move(onTap));
    }
}

void MedicalDocView::fitHeight()
{
    const int h = std::max(1, int(std::ceil(m_page->doc.scene.size.height())));
    if (h == height() && minimumHeight() == h)
        return;
    setFixedHeight(h);
    // The new height does not always travel up to an enclosing scroll area,
    // which then keeps its page at the old size; tell it once things settle.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            auto *timer = area->findChild<QTimer *>(QStringLiteral("medicalDocRefit"), Qt::FindDirectChildrenOnly);
            if (!timer) {
                timer = new QTimer(area);
                timer->setObjectName(QStringLiteral("medicalDocRefit"));
                timer->setSingleShot(true);
                timer->setInterval(0);
                QObject::connect(timer, &QTimer::timeout, area, [area] {
                    QWidget *page = area->widget();
                    if (!page || !area->widgetResizable())
                        return;
                    // Every layout of the page sizes itself afresh, outermost first.
                    const QList<QLayout *> layouts = page->findChildren<QLayout *>();
                    for (QLayout *l : layouts)
                        l->invalidate();
                    const int h = std::max(area->viewport()->height(), page->minimumSizeHint().height());
                    if (page->height() != h)
                        page->resize(area->viewport()->width(), h);
                    for (QLayout *l : layouts)
                        l->activate();
                });
            }
            timer->start();
            break;
        }
}

void MedicalDocView::rebuild()
{
    m_page->width = -1;
    m_page->ensure(width() > 1 ? width() : guessWidth());
    relayout();
    fitHeight();
}

int MedicalDocView::guessWidth() const
{
    for (const QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (p->width() > 1)
            return p->width();
    return 800;
}

QStringList MedicalDocView::texts() const
{
    m_page->ensure(width() > 1 ? width() : guessWidth());
    QStringList out;
    for (const scene::Text *t : m_page->doc.scene.texts())
        out << t->text;
    return out;
}

QSize MedicalDocView::sizeHint() const
{
    const int w = width() > 1 ? width() : guessWidth();
    m_page->ensure(w);
    return {w, int(std::ceil(m_page->doc.scene.size.height()))};
}

void MedicalDocView::showEvent(QShowEvent *)
{
    // Laid out already: the page for the real width. Not yet: the resize
    // that follows builds it, so a page is not built twice for nothing.
    if (width() > 1 && testAttribute(Qt::WA_Resized)) {
        m_page->ensure(width());
        fitHeight();
    }
}

void MedicalDocView::resizeEvent(QResizeEvent *)
{
    m_page->ensure(width());
    fitHeight();
}

void MedicalDocView::paintEvent(QPaintEvent *e)
{
    const QRect exposed = e->rect();
    if (exposed.height() >= height() - 1) {
        ScenePanel::paintEvent(e);
        return;
    }
    // A long page (the matrix) is painted only where it shows.
    Page &page = *m_page;
    page.ensure(width());
    if (page.spans.size() != page.doc.scene.items.size())
        page.spans = mdoc::itemSpans(page.doc.scene, scene::defaultTextMeasure());
    scene::Scene part;
    part.size = page.doc.scene.size;
    for (size_t i = 0; i < page.doc.scene.items.size(); ++i)
        if (page.spans[i].second >= exposed.top() && page.spans[i].first <= exposed.bottom())
            part.items.push_back(page.doc.scene.items[i]);
    QPainter p(this);
    scene::paint(p, part);
}

} // namespace vt
