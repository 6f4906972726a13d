// SPDX-License-Identifier: MIT
#include "qtchart/ChartExport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <charconv>
#include <cmath>
#include <memory>

#include "chart/ChartData.h"
#include "chart/ChartScheme.h"
#include "platform/SystemFileInput.h"
#include "qtchart/QtChartCanvas.h"
#include "qtlook/QtLook.h"

namespace velkora {
namespace {

constexpr int CssPixelsPerInch = 96;
// Exit statuses RunChartExport returns. 2 covers a bad argument, a file that cannot be written,
// and a table that was read only in part. 1 is returned only when no nuclides were read at all.
constexpr int UsageStatus = 2;
constexpr int NoTablesStatus = 1;
const QString ExportOption = QStringLiteral("--export-chart");
const QString ColourOption = QStringLiteral("--colour");
const QString ScaleOption = QStringLiteral("--scale");
const QString LighterOption = QStringLiteral("--lighter-estimates");  // a flag, with no value

// What ParseRequest gathers from the arguments. An option that is not given keeps the default
// here: scale 1, a value-initialised scheme, and estimates not drawn lighter. Svg is set from the
// path's suffix, never from an option.
struct ExportRequest {
  QString Path;
  ChartScheme Scheme;
  int Scale = 1;
  bool EstimatesLighter = false;
  bool Svg = false;
};

// Lists every scheme key for the message about an unknown --colour. The separator goes before
// every key but the first, so three schemes read as "a, b, c".
std::string SchemeKeys() {
  std::string Keys;
  for (const ChartScheme Scheme : ChartSchemes())
    Keys.append(Keys.empty() ? "" : ", ").append(SchemeKey(Scheme));
  return Keys;
}

// Accepts only a whole decimal number from 1 to LargestExportScale. "3" gives 3. "3x" fails
// because End stops before the 'x'. "0" and "9" are out of range. A leading space or '+', or a
// number too large for int, makes from_chars report an error.
std::optional<int> ScaleOf(const QString& Text) {
  const std::string Digits = Text.toStdString();
  int Scale = 0;
  const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Scale);
  if (Error != std::errc() || End != Digits.data() + Digits.size() || Scale < 1 ||
      Scale > LargestExportScale)
    return std::nullopt;
  return Scale;
}

// The request, or what is wrong with the arguments.
std::optional<ExportRequest> ParseRequest(const QStringList& Arguments, std::ostream& Err) {
  ExportRequest Request;
  bool HasPath = false;
  // Options may come in any order. A repeated option keeps its last value, and --lighter-estimates
  // may be given any number of times.
  for (qsizetype At = 0; At < Arguments.size(); ++At) {
    const QString& Option = Arguments[At];
    if (Option == LighterOption) {
      Request.EstimatesLighter = true;
      continue;
    }
    if (Option != ExportOption && Option != ColourOption && Option != ScaleOption) {
      Err << "velkora: unknown argument '" << Option.toStdString() << "' beside "
          << ExportOption.toStdString() << "\n";
      return std::nullopt;
    }
    // A valued option given last has nothing left to take.
    if (At + 1 == Arguments.size()) {
      Err << "velkora: " << Option.toStdString() << " needs a value\n";
      return std::nullopt;
    }
    // Stepping At past the value keeps the loop from reading it as an option. This means "--scale
    // --colour" takes "--colour" as the scale's value and fails there.
    const QString& Value = Arguments[++At];
    if (Option == ExportOption) {
      Request.Path = Value;
      HasPath = true;
    } else if (Option == ColourOption) {
      const std::optional<ChartScheme> Scheme = SchemeOfKey(Value.toStdString());
      if (!Scheme) {
        Err << "velkora: no colour scheme is named '" << Value.toStdString()
            << "'; the schemes are: " << SchemeKeys() << "\n";
        return std::nullopt;
      }
      Request.Scheme = *Scheme;
    } else if (const std::optional<int> Scale = ScaleOf(Value)) {
      Request.Scale = *Scale;
    } else {
      Err << "velkora: --scale takes a whole number from 1 to " << LargestExportScale << ", not '"
          << Value.toStdString() << "'\n";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the path may come anywhere in the arguments. The suffix is compared
  // in lower case, so "chart.PNG" is accepted. With no --export-chart the path and its suffix are
  // empty, and the message quotes ''.
  const QString Suffix = QFileInfo(Request.Path).suffix().toLower();
  if (!HasPath || (Suffix != QStringLiteral("png") && Suffix != QStringLiteral("svg"))) {
    Err << "velkora: " << ExportOption.toStdString()
        << " writes a file whose name ends in .png or .svg, not '" << Request.Path.toStdString()
        << "'\n";
    return std::nullopt;
  }
  Request.Svg = Suffix == QStringLiteral("svg");
  return Request;
}

// Views the bytes without copying them. The view is valid only while Bytes is alive and unchanged.
std::string_view ViewOf(const QByteArray& Bytes) {
  return {Bytes.constData(), static_cast<std::size_t>(Bytes.size())};
}

}  // namespace

// Rounds each side to the nearest pixel: 1280x800 at a Scale of 1.5 gives 1920x1200, and a Scale
// of 1 leaves the size as it is.
QSize ScaledSize(QSize View, double Scale) {
  return QSize(static_cast<int>(std::lround(View.width() * Scale)),
               static_cast<int>(std::lround(View.height() * Scale)));
}

FileWritten WriteChartPng(const QtChartCanvas& Canvas, const QString& Path, double Scale) {
  const QSize Size = Canvas.ExportSize();
  QImage Image(ScaledSize(Size, Scale), QImage::Format_RGB32);
  // QImage is null when its pixels cannot be allocated, for example at a large scale.
  if (Image.isNull()) return {"the picture is too large to be made"};
  // Drawn at the view's size, finer.
  Image.setDevicePixelRatio(Scale);
  QPainter Painter(&Image);
  Canvas.Render(Painter, Size);
  Painter.end();
  // The PNG is encoded in memory first. If encoding fails, nothing is written; otherwise the file
  // gets the bytes in one call.
  QBuffer Encoded;
  Encoded.open(QIODevice::WriteOnly);
  if (!Image.save(&Encoded, "PNG")) return {"the picture could not be encoded as PNG"};
  return WriteWholeFile(QFile::encodeName(Path).toStdString(), ViewOf(Encoded.data()));
}

FileWritten WriteChartSvg(const QtChartCanvas& Canvas, const QString& Path,
                          const QString& Description, double Scale) {
  QBuffer Drawing;
  Drawing.open(QIODevice::WriteOnly);
  QSvgGenerator Svg;
  Svg.setOutputDevice(&Drawing);
  const QSize Size = Canvas.ExportSize();
  // The drawing's shown size is scaled, while the view box below keeps the drawing's coordinates
  // in the canvas's own pixels.
  Svg.setSize(ScaledSize(Size, Scale));
  // The size is written in millimetres: at CSS's 96 pixels to the inch a browser shows the
  // drawing at the canvas's size times Scale.
  Svg.setResolution(CssPixelsPerInch);
  Svg.setViewBox(QRect(QPoint(0, 0), Size));
  Svg.setTitle(QStringLiteral("Chart of nuclides"));
  Svg.setDescription(Description);
  QPainter Painter;
  if (!Painter.begin(&Svg)) return {"the drawing could not be begun"};
  Canvas.Render(Painter, Size);
  if (!Painter.end()) return {"the drawing could not be finished"};
  return WriteWholeFile(QFile::encodeName(Path).toStdString(), ViewOf(Drawing.data()));
}

int RunChartExport(const QStringList& Arguments, const std::optional<std::string>& TableDirectory,
                   std::ostream& Err) {
  const std::optional<ExportRequest> Request = ParseRequest(Arguments, Err);
  if (!Request) return UsageStatus;
  SystemFileInput Files(TableDirectory);
  // An empty or unreadable table directory still yields ChartData. Its status text says what went
  // wrong.
  auto Data = std::make_shared<const ChartData>(ReadChartData(Files));
  if (Data->Nuclides.empty()) {
    Err << "velkora: " << ChartStatusText(*Data) << "\n";
    return NoTablesStatus;
  }
  // A table read only in part is said, and the export fails: a script must not take the chart
  // for whole.
  bool Whole = true;
  for (const StatusNote& Problem : Data->Problems) {
    // Only error notes count; other notes are neither printed nor fail the export.
    if (!Problem.Error) continue;
    Err << "velkora: " << Problem.Text << "\n";
    Whole = false;
  }
  QtChartCanvas Canvas;
  // The scheme and the lighter estimates are set before SetData. Without data, those setters only
  // store the choice, so the view is built once, with both, when SetData runs.
  Canvas.resize(ExportBaseSize);
  Canvas.SetScheme(Request->Scheme);
  Canvas.SetEstimatesLighter(Request->EstimatesLighter);
  Canvas.SetData(std::move(Data));
  // The legend's column beside the chart makes up the figure's width.
  Canvas.resize(ExportBaseSize.width() - Canvas.LegendColumnWidth(), ExportBaseSize.height());
  // Fit must come after the final resize so that the whole chart fills the narrowed plot. For a
  // legend column 300 pixels wide, the chart is 980x800, and ExportSize adds the 300 back to make
  // 1280.
  Canvas.Fit();
  const FileWritten Written =
      Request->Svg ? WriteChartSvg(Canvas, Request->Path, ToQString(SchemeName(Request->Scheme)),
                                   Request->Scale)
                   : WriteChartPng(Canvas, Request->Path, Request->Scale);
  if (!Written) {
    Err << "velkora: the chart could not be written to " << Request->Path.toStdString() << ": "
        << Written.Failure << "\n";
    return UsageStatus;
  }
  // The file has been written even when a table was read in part, but the status is still 2.
  return Whole ? 0 : UsageStatus;
}

}  // namespace velkora
