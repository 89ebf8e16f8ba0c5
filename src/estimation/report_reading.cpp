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

// The report whose separator is lines[first], if one begins there.
std::optional<SqueezeReport> readReportAt(const ResultText& lines, std::size_t first) {
    if (first + 1 >= lines.size()) return std::nullopt;
    const auto heading = readHeading(lines[first + 1]);
    if (!heading) return std::nullopt;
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
    if (report.ladders.empty()) return std::nullopt;
    report.endLine = at;
    return report;
}

} // namespace

std::vector<SqueezeReport> readReports(const ResultText& lines) {
    std::vector<SqueezeReport> reports;
    std::size_t at = 0;
    while (at < lines.size()) {
        if (lines[at] == kReportSeparator) {
            if (auto report = readReportAt(lines, at)) {
                at = report->endLine;
                reports.push_back(std::move(*report));
                continue;
            }
        }
        ++at;
    }
    return reports;
}

const SqueezeReport* reportAt(const std::vector<SqueezeReport>& reports, std::size_t line) {
    if (reports.empty()) return nullptr;
    const auto holding = std::find_if(reports.begin(), reports.end(), [line](const SqueezeReport& report) {
        return report.firstLine <= line && line < report.endLine;
    });
    return holding != reports.end() ? &*holding : &reports.back();
}

} // namespace vantrel
