/*
 * Builds the title band as FormsLabel children of the window, so the window owns and deletes them.
 * Each position is given in twips from the band's left edge and turned into pixels by TwipsRect.
 * Qt stacks siblings in the order they are created, so the black frame, then the red frame, then
 * the transparent text and symbol labels are painted each over the one before.
 */
#include "widgets/TitleBand.h"

#include <QWidget>

#include "core/port/Port.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

void BuildTitleBand(QWidget* window, int leftTwips, std::uint8_t glyph) {
    const QColor nameColour(255, 255, 192);
    // Positions are laid out from the band's left edge.
    auto at = [leftTwips](int dx, int top, int width, int height) {
        // With leftTwips 240 and dx 120, the left edge is 360 twips, which is 24 pixels.
        return TwipsRect(leftTwips + dx, top, width, height);
    };
    (new FormsLabel(QStringLiteral("Label2"), at(0, 360, 5760, 1440), window))
        ->SetBack(Qt::black)
        .SetEffect(SpecialEffect::Bump);
    (new FormsLabel(QStringLiteral("Label6"), at(120, 480, 5520, 1200), window))
        ->SetBack(QColor(64, 0, 0))
        .SetEffect(SpecialEffect::Raised);
    (new FormsLabel(QStringLiteral("lblGame"), at(0, 760, 5760, 560), window))
        ->SetTransparent()
        .SetFore(nameColour)
        .SetLabelFont(TextFont(Face::Tahoma, 15.75, true))
        .SetLabelText(QString::fromLatin1(kGameTitle), Qt::AlignHCenter | Qt::AlignTop, false);
    // The two 1200-twip symbol labels sit 120 twips in from each side of the 5760-twip band (4440
    // + 1200 = 5640), symmetric about the name.
    for (auto [name, dx] : {std::pair{"Label3", 120}, std::pair{"Label5", 4440}})
        (new FormsLabel(QString::fromLatin1(name), at(dx, 720, 1200, 600), window))
            ->SetTransparent()
            .SetFore(nameColour)
            .SetSymbolFont(27.75)
            .SetLabelText(WingdingsGlyph(glyph), Qt::AlignLeft | Qt::AlignTop, false);
    (new FormsLabel(QStringLiteral("Label7"), at(1080, 1200, 3600, 240), window))
        ->SetTransparent()
        .SetFore(nameColour)
        .SetLabelFont(TextFont(Face::Tahoma, 9.75, true))
        .SetLabelText(QStringLiteral("Version 1.01"), Qt::AlignHCenter | Qt::AlignTop, false);
}

}  // namespace sortwhirl
