#include "estimation/report_reading.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "estimation/squeeze_estimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace vantrel {
namespace {

constexpr std::string_view kArrow = "→";
constexpr std::string_view kConclusion = "，所以";
constexpr std::string_view kFullStop = "。";

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Results files may hold any text, so a number that does not read means "no report here".
// Only its form is checked: a report may write numbers of any length.
bool isNumber(std::string_view text) {
    try {
        scanNumber(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

struct Heading {
    std::string indexText;
    std::string radicandText;
};

// "x^" ⟨n⟩ "=" ⟨a⟩ ".", with or without the line feed the estimation ends it with.
std::optional<Heading> readHeading(std::string_view line) {
    if (endsWith(line, "\n")) line.remove_suffix(1);
    if (!startsWith(line, "x^") || !endsWith(line, ".") || line.size() < 3) return std::nullopt;
    line = line.substr(2, line.size() - 3);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    Heading heading{std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
    if (!isNumber(heading.indexText) || !isNumber(heading.radicandText)) return std::nullopt;
    return heading;
}

struct StepLine {
    bool first; // "因为" rather than "又因为"
    LadderSide side;
    Rung rung;
};

std::string_view withoutArrow(std::string_view line) {
    if (startsWith(line, kArrow)) line.remove_prefix(kArrow.size());
    return line;
}

std::optional<StepLine> readStepLine(std::string_view line) {
    line = withoutArrow(line);
    StepLine step{startsWith(line, "因为"), LadderSide::Positive, {}};
    if (!step.first && !startsWith(line, "又因为")) return std::nullopt;
    // The last "，所以": what stands before it holds commas of its own.
    const std::size_t so = line.rfind(kConclusion);
    if (so == std::string_view::npos) return std::nullopt;
    std::string_view conclusion = line.substr(so + kConclusion.size());
    if (!endsWith(conclusion, kFullStop)) return std::nullopt;
    conclusion.remove_suffix(kFullStop.size());

    std::size_t between = conclusion.find("<x<");
    if (startsWith(conclusion, "-") && conclusion.find(">x>-") != std::string_view::npos) {
        step.side = LadderSide::Negative;
        between = conclusion.find(">x>-");
    }
    if (between == std::string_view::npos) return std::nullopt;
    // Both texts keep their "-" on the negative side: they are the labels the picture shows.
    step.rung.kText = std::string(conclusion.substr(0, between));
    step.rung.jText = std::string(conclusion.substr(between + 3));
    if (!isNumber(step.rung.kText) || !isNumber(step.rung.jText)) return std::nullopt;
    return step;
}

bool isEndLine(std::string_view line) {
    line = withoutArrow(line);
    return startsWith(line, "因此x大约是") && endsWith(line, kFullStop);
}

bool isPartHead(std::string_view line) {
    return line == kPositiveHead || line == kNegativeHead;
}

// What reading at a separator found: the report that begins there, if one does, and whether the
// reading came to the text's end, where lines added later may make the report or lengthen it.
struct Attempt {
    std::optional<SqueezeReport> report;
    bool reachedEnd = false;
};

// The report whose separator is lines[first], if one begins there.
Attempt readReportAt(const ResultText& lines, std::size_t first) {
    if (first + 1 >= lines.size()) return {std::nullopt, true};
    const auto heading = readHeading(lines[first + 1]);
    if (!heading) return {};
    SqueezeReport report{heading->indexText, heading->radicandText, {}, first, 0};
    std::size_t at = first + 2;
    while (at < lines.size() && lines[at].empty())
        ++at;
    // A head or an end line closes the ladder, so the next step line begins a new one.
    bool open = false;
    for (; at < lines.size(); ++at) {
        const std::string_view line = lines[at];
        if (isPartHead(line) || isEndLine(line)) {
            open = false;
            continue;
        }
        const auto step = readStepLine(line);
        if (!step) break;
        if (!open || step->first || report.ladders.back().side != step->side) {
            report.ladders.push_back({step->side, {}});
            open = true;
        }
        report.ladders.back().rungs.push_back(step->rung);
    }
    const bool reachedEnd = at == lines.size();
    if (report.ladders.empty()) return {std::nullopt, reachedEnd};
    report.endLine = at;
    return {std::move(report), reachedEnd};
}

// Where a reading must go on when lines are added: the separator of the first report (or of the
// first attempt at one) that came to the text's end, and how many of the reports found begin
// before it and so stay as they are.
struct Stop {
    std::size_t line;
    std::size_t settledReports;
};

// Reads the reports from line `at` to the end, handing each to `found`. `at` must be a line
// that reading from the text's start comes to, as the line where a reading stopped is.
template <typename Found> Stop readReportsFrom(const ResultText& lines, std::size_t at, Found found) {
    std::optional<Stop> stop;
    std::size_t count = 0;
    while (at < lines.size()) {
        if (lines[at] == kReportSeparator) {
            Attempt attempt = readReportAt(lines, at);
            if (attempt.reachedEnd && !stop) stop = Stop{at, count};
            if (attempt.report) {
                at = attempt.report->endLine;
                found(std::move(*attempt.report));
                ++count;
                continue;
            }
        }
        ++at;
    }
    return stop.value_or(Stop{lines.size(), count});
}

} // namespace

std::vector<SqueezeReport> readReports(const ResultText& lines) {
    std::vector<SqueezeReport> reports;
    readReportsFrom(lines, 0, [&reports](SqueezeReport&& report) { reports.push_back(std::move(report)); });
    return reports;
}

std::optional<SqueezeReport> readReport(const ResultText& lines, std::size_t firstLine) {
    if (firstLine >= lines.size() || lines[firstLine] != kReportSeparator) return std::nullopt;
    return readReportAt(lines, firstLine).report;
}

const ReportSpan* spanAt(const std::vector<ReportSpan>& spans, std::size_t line) {
    if (spans.empty()) return nullptr;
    // The spans are in order and do not overlap, so the one that may hold the line is the last
    // that begins at it or before it.
    const auto after =
        std::upper_bound(spans.begin(), spans.end(), line,
                         [](std::size_t at, const ReportSpan& span) { return at < span.firstLine; });
    if (after != spans.begin() && line < std::prev(after)->endLine) return &*std::prev(after);
    return &spans.back();
}

void ReportReader::extend(const ResultText& lines) {
    if (lines.size() == readThrough_) return;
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(settledSpans_), spans_.end());
    linesReadInAll_ += lines.size() - resumeLine_;
    const Stop stop = readReportsFrom(lines, resumeLine_, [this](const SqueezeReport& report) {
        spans_.push_back({report.firstLine, report.endLine});
    });
    resumeLine_ = stop.line;
    settledSpans_ += stop.settledReports;
    readThrough_ = lines.size();
}

void ReportReader::clear() {
    *this = ReportReader();
}

} // namespace vantrel
