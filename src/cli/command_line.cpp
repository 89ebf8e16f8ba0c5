/*
 * Turns a list of arguments into one command's output and an exit status. run picks the command by
 * the first argument, has parse separate options from operands, calls the matching function of
 * commands.h and writes what it returns. Problems travel as exceptions: run never returns a
 * status, and runCommandLine alone turns each kind of exception into text on `err` and a number.
 */
#include "cli/command_line.h"

#include "cli/commands.h"
#include "common/failure.h"
#include "common/file_io.h"
#include "common/shown_text.h"
#include "estimation/results_file.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <new>
#include <ostream>
#include <sys/stat.h>

namespace vantrel {
namespace {

// Printed after a usage error, and ahead of kHelp when help is asked for, so kHelp does not repeat
// the command forms.
constexpr const char* kUsage =
    "用法 / Usage:\n"
    "  vantrel-cli calc sqrt|cbrt|sqr|cube X\n"
    "  vantrel-cli calc root|pow X N\n"
    "  vantrel-cli estimate A N [EPS] [--gbk]\n"
    "  vantrel-cli export FILE.cfini|FILE.kfini|FILE.ini [--kind power|root] [-o FILE.csv|-]\n"
    "  vantrel-cli import FILE.csv|- -o FILE.cfini|FILE.kfini|FILE.ini|- [--kind power|root]\n"
    "  vantrel-cli --help | --version\n";

// The Chinese and the English half state the same rules, so a change to a default, an option or a
// status belongs in both.
constexpr const char* kHelp =
    "\n"
    "命令：\n"
    "  calc      计算器窗口的六种计算：sqrt 平方根，cbrt 立方根，sqr 平方，cube 立方，\n"
    "            root X 的 N 次方根，pow X 的 N 次幂。结果与计算器窗口的结果框相同。\n"
    "  estimate  开方估算：被开方数 A，根指数 N，误差 EPS（默认 0.1）。按估算窗口的写法\n"
    "            输出估算结果的每一行（UTF-8）；--gbk 输出求根结果文件所存的 GBK 字节。\n"
    "  export    把记录文件（.cfini、.kfini、.ini）转为 CSV：UTF-8 带字节顺序标记，首行是\n"
    "            记录器的列标题，每个数据行一行。不给 -o 时写到标准输出。\n"
    "  import    把电子表格保存的 CSV 转为记录文件，与记录器保存的文件相同：取前两列，\n"
    "            结果列按批量添加的规则计算。编码为 UTF-8（可带字节顺序标记），不是有效的\n"
    "            UTF-8 时按 GBK 读；分隔符（逗号、分号或制表符）由前几行判断；首行的前两格\n"
    "            是文字而不是数字时作为列标题跳过。某格不是数字时不写入任何文件，以状态 1\n"
    "            退出，并说明是第几行第几列：vantrel-cli: 第N行: 第M列“…”不是数字！\n"
    "  -         作为 import 的 CSV 文件表示标准输入，作为 -o 的值表示标准输出。\n"
    "  --kind    记录器：power 乘方记录器，root 开方记录器。默认按文件扩展名：.kfini 为\n"
    "            开方记录器，其他为乘方记录器。\n"
    "数字可以以“-”开头，例如 vantrel-cli calc cbrt -8；“--”之后的参数都不是选项。\n"
    "退出状态：0 成功；1 警告（文字与“警告”框相同）；2 失败（文字与错误框相同）或用法错误。\n"
    "警告、失败和用法错误写到标准错误。\n"
    "\n"
    "Commands:\n"
    "  calc      The calculator window's six computations: sqrt square root, cbrt cube root,\n"
    "            sqr square, cube cube, root the N-th root of X, pow X to the power N. The\n"
    "            result is the text the calculator's result field shows.\n"
    "  estimate  Root estimation of A with root index N and error bound EPS (0.1 when left\n"
    "            out): the report's lines as the estimation window shows them, in UTF-8;\n"
    "            with --gbk the GBK bytes a results file holds.\n"
    "  export    A record file (.cfini, .kfini, .ini) as CSV: UTF-8 with a byte-order mark,\n"
    "            a header row of the recorder's column titles and one row per data row. To\n"
    "            standard output unless -o names a file.\n"
    "  import    A CSV file a spreadsheet saved, as a record file, the same file the recorder\n"
    "            saves: the first two columns, the results computed by the batch fill's rules.\n"
    "            UTF-8 with or without a byte-order mark, or GBK when the bytes are not valid\n"
    "            UTF-8; the delimiter (comma, semicolon or tab) is found from the first lines;\n"
    "            a first row whose first two cells are text and no number is a header and is\n"
    "            skipped. A cell that is not a number writes nothing and exits with status 1,\n"
    "            naming its line and column: vantrel-cli: 第N行: 第M列“…”不是数字！\n"
    "  -         As import's CSV file, standard input; as the value of -o, standard output.\n"
    "  --kind    The recorder: power or root. By default the file name decides: .kfini is the\n"
    "            root recorder's, any other name the power recorder's.\n"
    "Numbers may begin with \"-\", as in vantrel-cli calc cbrt -8; no argument after \"--\" is an\n"
    "option.\n"
    "Exit status: 0 success; 1 a warning (the text of the \"警告\" box); 2 a failure (the text\n"
    "of the error box) or a usage error. Warnings, failures and usage errors go to standard\n"
    "error.\n";

// The arguments of a command, with its options taken out.
struct Parsed {
    // Kept in the order given; parse does not check how many there are, that is left to each
    // command.
    std::vector<std::string> operands;
    // A repeated option keeps its last value: "-o a.csv -o b.csv" leaves "b.csv".
    std::map<std::string, std::string> values; // options with a value: "-o", "--kind"
    bool gbk = false;
};

// Sorts out the options a command knows: `valued` take the next argument, "--gbk" where
// allowed stands alone. Any other argument beginning with "--" is a usage error; a "-" and
// what follows it is an operand, a negative number as often as not.
Parsed parse(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end,
             std::initializer_list<const char*> valued, bool takesGbk) {
    Parsed parsed;
    // Stays true until the first "--". That one is dropped, and everything after it is an operand,
    // a second "--" included.
    bool options = true;
    for (auto at = begin; at != end; ++at) {
        const std::string& argument = *at;
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && takesGbk && argument == "--gbk") {
            parsed.gbk = true;
            continue;
        }
        // Options match only as whole arguments, so "--kind=root" is not found here and ends as an
        // unknown option. For a command that does not list "-o", it is an operand like any other.
        const bool isValued = options && std::find_if(valued.begin(), valued.end(), [&](const char* option) {
                                             return argument == option;
                                         }) != valued.end();
        if (isValued) {
            if (std::next(at) == end) throw UsageError(argument + " 需要一个值 / needs a value");
            // Moves the loop on to the value, which is taken whatever it looks like, even "--" or
            // another option's name. `argument` is bound to the vector's element, not to the
            // iterator, so it still names the option.
            parsed.values[argument] = *++at;
            continue;
        }
        // Only a double dash is refused: in "calc cbrt -8" the "-8" passes on to the operands.
        if (options && argument.starts_with("--"))
            throw UsageError("未知的选项 / unknown option: " + shownInput(argument));
        parsed.operands.push_back(argument);
    }
    return parsed;
}

// `fileName` is the record file, which is the input of an export and the output of an import. A
// given --kind wins over the name, so "a.kfini --kind power" is read as a power record file.
RecorderKind kindOption(const Parsed& parsed, const std::string& fileName) {
    const auto kind = parsed.values.find("--kind");
    if (kind == parsed.values.end()) return kindOfFileName(fileName);
    if (kind->second == "power") return RecorderKind::Power;
    if (kind->second == "root") return RecorderKind::Root;
    throw UsageError("--kind 只能是 power 或 root / --kind is power or root: " + shownInput(kind->second));
}

// Refuses to write a file over the file a command reads, which would be lost before it was
// read: the same file under any name, through links too.
void refuseSameFile(const std::string& input, const std::string& output) {
    struct stat in {
    }, out{};
    // An output that does not exist yet is the usual case and cannot be the input. A missing input
    // is left for the reading step, which reports it with its own message.
    if (::stat(input.c_str(), &in) != 0 || ::stat(output.c_str(), &out) != 0) return;
    // Inode numbers are unique only within one file system, so the device has to match as well.
    // stat follows symbolic links, and hard links share an inode.
    if (in.st_dev == out.st_dev && in.st_ino == out.st_ino)
        throw Failure("输入文件和输出文件是同一个文件 / the input and the output are the same file: " +
                      printableText(output));
}

// Writes only to `out` and reports every problem by throwing. The check for an empty list has to
// come first, since both arguments[0] and begin() + 1 depend on it.
void run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out) {
    if (arguments.empty()) throw UsageError("缺少命令 / no command given");
    const std::string& command = arguments[0];
    const auto rest = arguments.begin() + 1;
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage << kHelp;
    } else if (command == "--version") {
        out << "vantrel-cli 1.2\n";
    } else if (command == "calc") {
        // No options are known here, and the count of operands is checked in calculate. It throws
        // before anything is printed.
        out << calculate(parse(rest, arguments.end(), {}, false).operands) << '\n';
    } else if (command == "estimate") {
        const Parsed parsed = parse(rest, arguments.end(), {}, true);
        // All lines are ready before the first is written, so an estimation that throws leaves no
        // partial report on `out`.
        const std::vector<std::string> lines = estimate(parsed.operands);
        if (parsed.gbk) {
            // These are the bytes of a results file, so no line end is added to them.
            out << resultsFileBytes(lines);
        } else {
            for (const std::string& line : lines)
                out << line << '\n';
        }
    } else if (command == "export") {
        const Parsed parsed = parse(rest, arguments.end(), {"-o", "--kind"}, false);
        if (parsed.operands.size() != 1)
            throw UsageError("export 需要一个记录文件 / export needs one record file");
        const auto output = parsed.values.find("-o");
        if (output != parsed.values.end()) refuseSameFile(parsed.operands[0], output->second);
        // The CSV text is complete before the output is created; a record file that cannot be read
        // leaves an existing output file as it was.
        const std::string csv = exportRecordFile(parsed.operands[0], kindOption(parsed, parsed.operands[0]));
        if (output == parsed.values.end() || output->second == "-")
            out << csv;
        else
            createFile(output->second, csv);
    } else if (command == "import") {
        const Parsed parsed = parse(rest, arguments.end(), {"-o", "--kind"}, false);
        const auto output = parsed.values.find("-o");
        // Unlike export, import has no default output: standard output has to be asked for with
        // "-o -".
        if (parsed.operands.size() != 1 || output == parsed.values.end())
            throw UsageError(
                "import 需要一个 CSV 文件和 -o 记录文件 / import needs one CSV file and -o FILE");
        refuseSameFile(parsed.operands[0], output->second);
        // The kind follows the output name. "-" does not end in ".kfini", so writing to standard
        // output gives a power record file unless --kind says root.
        importCsvFile(parsed.operands[0], output->second, kindOption(parsed, output->second), in, out);
    } else {
        throw UsageError("未知的命令 / unknown command: " + shownInput(command));
    }
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return runCommandLine(arguments, std::cin, out, err);
}

// UsageError and std::bad_alloc derive from std::exception, so their handlers must stand before
// the general one. Only success and a Warning return from inside; the other handlers fall through
// to kExitFailure at the end.
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    try {
        run(arguments, in, out);
        // A stream over a descriptor throws with the system's reason itself (see
        // cli/standard_streams.h); any other says only that it failed.
        if (!out.flush()) throw Failure("Unable to write to standard output");
        return kExitSuccess;
    } catch (const UsageError& usage) {
        err << "vantrel-cli: " << usage.what() << '\n' << kUsage;
    } catch (const Warning& warning) {
        // Printed without a program name, because importCsvFile already puts "vantrel-cli: " in
        // front of the warnings about a table's cells.
        err << warning.what() << '\n';
        return kExitWarning;
    } catch (const std::bad_alloc&) {
        // A fixed text is used, since what() of std::bad_alloc is left to the library and need not
        // be readable.
        err << errorBoxText("Out of memory") << '\n';
    } catch (const std::exception& failure) {
        err << errorBoxText(failure.what()) << '\n';
    }
    return kExitFailure;
}

} // namespace vantrel
