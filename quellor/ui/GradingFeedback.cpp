/*
 * Turns the document's grading flags into one status line, adding a deviation for each refused
 * answer.
 */
#include "GradingFeedback.h"

#include "GradingRule.h"
#include "QuellorDoc.h"

#include <QCoreApplication>

#include <cmath>

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(GradingFeedback)
};
} // namespace

QString GradingFeedback::Percent(float entered, float computed) {
    const double percent = GradingRule::DeviationPercent(entered, computed);
    // A computed value of zero gives no finite percentage, so a dash is shown instead.
    return std::isfinite(percent) ? Text::tr("%1 %").arg(QString::asprintf("%.0f", percent))
                                  : QStringLiteral("—");
}

QString GradingFeedback::Status(const CQuellorDoc& doc) {
    QString text = Text::tr("Принято линий: %1 из 8").arg(doc.AcceptedLines());
    for (int i = 0; i < 8; ++i)
        if (doc.m_answerOk[i + 1] != 1)
            text += Text::tr("; линия %1: отклонение %2")
                        .arg(i + 1)
                        .arg(Percent(doc.m_enteredLevel[i], doc.m_potentialLevel[i]));
    // Flag 0 covers both extremes, so both deviations appear even if only one is off.
    if (doc.m_answerOk[0] != 1)
        text += Text::tr("; максимум и минимум не приняты: отклонение %1 и %2")
                    .arg(Percent(doc.m_enteredMax, doc.m_potentialMax),
                         Percent(doc.m_enteredMin, doc.m_potentialMin));
    return text;
}
