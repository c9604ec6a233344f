#pragma once
// The tables of a report, built once and shown twice (aligned text on standard output, HTML in
// index.html): the milestones in play time (and in device time for a session plan), the pacing
// per map of each bot, how far each bot got by the end of each day of a session plan, and for a
// sweep one row per variant with the change against the base values in per cent.

#include "app/sim/SimRun.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct SimTable {
    std::string title;
    std::string note; // one line under the title
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

class SimTables {
public:
    static std::vector<SimTable> All(const std::vector<SimRunResult>& results);
    static void Print(const SimTable& table, std::ostream& out);
    static std::string Html(const SimTable& table);
    static std::string HtmlText(const std::string& s); // <, >, &, " escaped
    // The labels played on the base values (every label without a sweep).
    static std::vector<std::string> BaseLabels(const std::vector<SimRunResult>& results);
};

} // namespace app
