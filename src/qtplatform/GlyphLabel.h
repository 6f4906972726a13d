// SPDX-License-Identifier: MIT
#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <optional>

namespace velkora {

// A one-line label drawn as one run of its face's own glyphs, where the face has them all. Qt's
// text layout sets a run of Greek letters in a face made for that script, and finding that face
// cost the start-up more than all the rest of the panels' captions; this label's text is drawn
// and measured without it. A text with a glyph the face lacks is drawn as any label draws it.
class GlyphLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The text as one run of the face's glyphs placed side by side; none if the face lacks one.
  std::optional<QGlyphRun> Run() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

}  // namespace velkora
