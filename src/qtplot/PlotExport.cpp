// SPDX-License-Identifier: MIT
#include "qtplot/PlotExport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <charconv>
#include <memory>
#include <sstream>

#include "editions/Editions.h"
#include "numeric/TableNumber.h"
#include "platform/SystemFileInput.h"
#include "plot/EditionSets.h"
#include "qtchart/ChartExport.h"
#include "qtlook/QtLook.h"
#include "qtplot/QtPlotCanvas.h"

namespace velkora {
namespace {

// SVG sizes are CSS pixels, 96 to the inch, so the drawing's stated size maps to physical units
// the way a browser reads it.
constexpr int CssPixelsPerInch = 96;
// Exit statuses as RunPlotExport returns them: 2 for a bad argument, a partial table or a failed
// write, and 1 when there is nothing to plot.
constexpr int UsageStatus = 2;
constexpr int NothingStatus = 1;
const QString ExportOption = QStringLiteral("--export-plot");
const QString QuantityOption = QStringLiteral("--y");
const QString AxisOption = QStringLiteral("--x");
const QString ChainsOption = QStringLiteral("--chains");
const QString EditionOption = QStringLiteral("--edition");
const QString ScaleOption = QStringLiteral("--scale");
const QString AgainstOption = QStringLiteral("--against");
// The edition plotted when no --edition is given.
constexpr std::string_view LatestYear = "2020";

enum class ExportKind { Png, Svg, Csv };

// Editions keeps the --edition years in command order, repeats included. Against is set only
// together with the edition_shift quantity. Scale runs from 1 to LargestExportScale.
struct ExportRequest {
  QString Path;
  ExportKind Kind = ExportKind::Png;
  PlotRequest Plot;
  std::vector<const Edition*> Editions;
  const Edition* Against = nullptr;
  int Scale = 1;
};

// The view borrows the array's bytes and is valid only while Bytes lives.
std::string_view ViewOf(const QByteArray& Bytes) {
  return {Bytes.constData(), static_cast<std::size_t>(Bytes.size())};
}

// The whole string must be digits: "4" gives 4, but "4x" stops early and fails. "0", a value above
// LargestExportScale, or one too big for int (from_chars reports out of range) gives nullopt.
std::optional<int> ScaleOf(const std::string& Digits) {
  int Scale = 0;
  const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Scale);
  if (Error != std::errc() || End != Digits.data() + Digits.size() || Scale < 1 ||
      Scale > LargestExportScale)
    return std::nullopt;
  return Scale;
}

// What Value sets of the request; false, with the reason on Err, if it is not one.
bool Take(ExportRequest& Request, const QString& Option, const std::string& Value,
          std::ostream& Err) {
  if (Option == QuantityOption) {
    Request.Plot.Quantity = PlotQuantityNamed(Value);
    if (Request.Plot.Quantity == nullptr)
      Err << "velkora: no quantity is named '" << PrintableText(Value)
          << "'; the quantities are: " << PlotQuantityNames() << "\n";
    return Request.Plot.Quantity != nullptr;
  }
  // A repeated --x, like a repeated --y or --chains, overwrites the earlier value.
  if (Option == AxisOption) {
    const std::optional<PlotAxis> Axis = AxisNamed(Value);
    if (!Axis) Err << "velkora: --x takes N, Z or A, not '" << PrintableText(Value) << "'\n";
    if (Axis) Request.Plot.X = *Axis;
    return Axis.has_value();
  }
  if (Option == ChainsOption) {
    const auto Range = ReadChainRange(Value);
    if (const auto* Bad = std::get_if<BadRange>(&Range)) {
      Err << "velkora: " << Bad->Message << "\n";
      return false;
    }
    Request.Plot.Chains = std::get<ChainRange>(Range);
    return true;
  }
  // Both options take a year. --against replaces any earlier one, while --edition appends.
  if (Option == EditionOption || Option == AgainstOption) {
    const auto Shipped = EditionOfYear(Value);
    if (const auto* Unshipped = std::get_if<UnshippedYear>(&Shipped)) {
      Err << "velkora: " << UnshippedYearMessage(*Unshipped) << "\n";
      return false;
    }
    if (Option == AgainstOption)
      Request.Against = std::get<const Edition*>(Shipped);
    else
      Request.Editions.push_back(std::get<const Edition*>(Shipped));
    return true;
  }
  // Only --scale reaches this point, because ParseRequest passes Take no other option.
  const std::optional<int> Scale = ScaleOf(Value);
  if (!Scale)
    Err << "velkora: --scale takes a whole number from 1 to " << LargestExportScale << ", not '"
        << PrintableText(Value) << "'\n";
  if (Scale) Request.Scale = *Scale;
  return Scale.has_value();
}

std::optional<ExportKind> KindOf(const QString& Path) {
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix == QStringLiteral("png")) return ExportKind::Png;
  if (Suffix == QStringLiteral("svg")) return ExportKind::Svg;
  if (Suffix == QStringLiteral("csv")) return ExportKind::Csv;
  return std::nullopt;
}

// Arguments are read as option/value pairs. The first unknown option, or an option left with no
// value after it, ends the parse with nullopt. A repeated --export-plot keeps its last path.
std::optional<ExportRequest> ParseRequest(const QStringList& Arguments, std::ostream& Err) {
  ExportRequest Request;
  bool HasPath = false;
  for (qsizetype At = 0; At < Arguments.size(); ++At) {
    const QString& Option = Arguments[At];
    if (Option != ExportOption && Option != QuantityOption && Option != AxisOption &&
        Option != ChainsOption && Option != EditionOption && Option != ScaleOption &&
        Option != AgainstOption) {
      Err << "velkora: unknown argument '" << Option.toStdString() << "' beside "
          << ExportOption.toStdString() << "\n";
      return std::nullopt;
    }
    // The option is the last argument, so it has no value to take.
    if (At + 1 == Arguments.size()) {
      Err << "velkora: " << Option.toStdString() << " needs a value\n";
      return std::nullopt;
    }
    const QString& Value = Arguments[++At];
    if (Option == ExportOption) {
      Request.Path = Value;
      HasPath = true;
    } else if (!Take(Request, Option, Value.toStdString(), Err)) {
      return std::nullopt;
    }
  }
  // An empty path has no suffix, so a missing --export-plot also fails here. The suffix is
  // compared lowercased, so "plot.PNG" is a PNG.
  const std::optional<ExportKind> Kind = KindOf(Request.Path);
  if (!HasPath || !Kind) {
    Err << "velkora: " << ExportOption.toStdString()
        << " writes a file whose name ends in .png, .svg or .csv, not '"
        << Request.Path.toStdString() << "'\n";
    return std::nullopt;
  }
  Request.Kind = *Kind;
  const bool Shift =
      Request.Plot.Quantity != nullptr && Request.Plot.Quantity->Source == PlotSource::EditionShift;
  // The edition_shift quantity and --against must come together; either one alone is refused.
  if (Shift != (Request.Against != nullptr)) {
    Err << "velkora: "
        << (Shift ? "--y edition_shift needs --against YEAR, the edition to compare with"
                  : "--against YEAR goes with --y edition_shift alone")
        << "\n";
    return std::nullopt;
  }
  // No --edition was given, so the default year's edition is plotted.
  if (Request.Editions.empty())
    Request.Editions.push_back(std::get<const Edition*>(EditionOfYear(LatestYear)));
  return Request;
}

}  // namespace

// The image has ScaledSize pixels and a device pixel ratio of Scale. The canvas therefore draws in
// its own logical size and Qt multiplies each stroke: at Scale 2, a 800×600 canvas becomes
// 1600×1200 pixels. A null image means the allocation failed.
FileWritten WritePlotPng(const QtPlotCanvas& Canvas, const QString& Path, double Scale) {
  QImage Image(ScaledSize(Canvas.size(), Scale), QImage::Format_RGB32);
  if (Image.isNull()) return {"the picture is too large to be made"};
  Image.setDevicePixelRatio(Scale);
  QPainter Painter(&Image);
  Canvas.Render(Painter, Canvas.size());
  Painter.end();
  // The PNG is encoded into memory first, so the file is written only after encoding has
  // succeeded.
  QBuffer Encoded;
  Encoded.open(QIODevice::WriteOnly);
  if (!Image.save(&Encoded, "PNG")) return {"the picture could not be encoded as PNG"};
  return WriteWholeFile(QFile::encodeName(Path).toStdString(), ViewOf(Encoded.data()));
}

// The stated size is scaled but the view box stays at the canvas size. The drawing's coordinates
// therefore remain the canvas's, and a viewer shows it Scale times larger.
FileWritten WritePlotSvg(const QtPlotCanvas& Canvas, const QString& Path, double Scale) {
  QBuffer Drawing;
  Drawing.open(QIODevice::WriteOnly);
  QSvgGenerator Svg;
  Svg.setOutputDevice(&Drawing);
  Svg.setSize(ScaledSize(Canvas.size(), Scale));
  Svg.setResolution(CssPixelsPerInch);
  Svg.setViewBox(QRect(QPoint(0, 0), Canvas.size()));
  // The title and description are set only when the canvas has data.
  if (const PlotData* Data = Canvas.Data()) {
    Svg.setTitle(ToQString(Data->Quantity->Label) + QStringLiteral(" against ") +
                 ToQString(AxisName(Data->X)));
    Svg.setDescription(SourceLine(*Data));
  }
  QPainter Painter;
  if (!Painter.begin(&Svg)) return {"the drawing could not be begun"};
  Canvas.Render(Painter, Canvas.size());
  if (!Painter.end()) return {"the drawing could not be finished"};
  return WriteWholeFile(QFile::encodeName(Path).toStdString(), ViewOf(Drawing.data()));
}

FileWritten WritePlotCsvFile(const PlotData& Data, const QString& Path) {
  std::ostringstream Text;
  WritePlotCsv(Text, Data);
  return WriteWholeFile(QFile::encodeName(Path).toStdString(), Text.str());
}

// The steps run in this order: parse, read the shipped tables, build the plot, report the plot's
// problems, then write. A parse failure returns before any table is read.
int RunPlotExport(const QStringList& Arguments, const std::optional<std::string>& TableDirectory,
                  std::ostream& Err) {
  const std::optional<ExportRequest> Request = ParseRequest(Arguments, Err);
  if (!Request) return UsageStatus;
  SystemFileInput Files(TableDirectory);
  EditionSets Sets(Files);
  PlotRequest Plot = Request->Plot;
  // Tables returns one table per edition asked for, so front() is the one edition given with
  // --against.
  if (Request->Against) Plot.Against = Sets.Tables({Request->Against}).front();
  auto Data = std::make_shared<const PlotData>(BuildPlot(Plot, Sets.Tables(Request->Editions)));
  // A value kept from the plot is said, and the export fails: a script must not take the plot
  // for whole.
  for (const std::string& Problem : Data->Problems) Err << "velkora: " << Problem << "\n";
  // An empty plot returns 1 even when problems were reported above it.
  if (Data->PointCount() == 0) {
    Err << "velkora: no values of " << Data->Quantity->Name << " on the chains "
        << RangeText(Data->Chains) << "\n";
    return NothingStatus;
  }
  FileWritten Written;
  if (Request->Kind == ExportKind::Csv) {
    Written = WritePlotCsvFile(*Data, Request->Path);
  } else {
    // The canvas is never shown. It is sized to ExportBaseSize so the layout does not depend on
    // any screen, and Scale is applied only when the file is written.
    QtPlotCanvas Canvas;
    Canvas.resize(ExportBaseSize);
    Canvas.SetData(Data);
    Written = Request->Kind == ExportKind::Svg
                  ? WritePlotSvg(Canvas, Request->Path, Request->Scale)
                  : WritePlotPng(Canvas, Request->Path, Request->Scale);
  }
  if (!Written) {
    Err << "velkora: the plot could not be written to " << Request->Path.toStdString() << ": "
        << Written.Failure << "\n";
    return UsageStatus;
  }
  // The file is written even when the plot has problems, but the status is then 2.
  return Data->Problems.empty() ? 0 : UsageStatus;
}

}  // namespace velkora
