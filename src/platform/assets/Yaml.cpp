/*
 * Parses YAML into a tree of `YamlNode` values and gives typed, checked access to it. `YamlParser`
 * pulls events from libyaml one at a time and builds the tree by recursion; it is used for one
 * document and dropped. The nodes own their text and point to a file name that is never freed, so
 * they outlive the parser and can still say where a mistake is. Failed checks throw an
 * `AssetError` with file and line. `withParameters` makes a copy of the tree with its `${name}`
 * places filled in.
 */
#include "platform/assets/Yaml.h"

#include "platform/assets/loading.h"
#include "platform/base/Strings.h"

#include <charconv>
#include <mutex>
#include <set>
#include <yaml.h>

namespace Torvane {

class YamlParser {
public:
    YamlParser(std::string_view text, std::string_view fileName)
    {
        // Files are also parsed ahead, on other threads.
        static std::mutex fileNamesInUse;
        static std::set<std::string, std::less<>> fileNames;
        const std::scoped_lock lock(fileNamesInUse);
        // Elements of a `std::set` never move and none is erased here, so nodes may keep this
        // pointer. A name parsed again gets the same one.
        file_ = &*fileNames.emplace(fileName).first;
        yaml_parser_initialize(&parser_);
        // libyaml does not copy the input, so the text must last until parsing is over.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const yaml_char_t*>(text.empty() ? "" : text.data()),
                                     text.size());
    }

    ~YamlParser()
    {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    YamlNode parseDocument()
    {
        // The events come in a fixed order: stream start, document start, the root node, document
        // end, stream end. A stream end in second place means that the file has no document.
        advance();
        if (advance() == YAML_STREAM_END_EVENT) return blankNode();

        advance();
        YamlNode root = parseNode(0);
        advance();
        if (advance() != YAML_STREAM_END_EVENT) blankNode().fail("a file holds only one document");
        return root;
    }

private:
    static constexpr int deepestNesting = 100;
    static constexpr size_t mostAliasedNodes = 200'000;

    yaml_event_type_t advance()
    {
        // This frees the strings of the previous event, so whatever is needed from an event must
        // be copied before the next `advance`.
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_))
            throw AssetError(fmt::format("{}:{}: {} {}", *file_, parser_.problem_mark.line + 1, parser_.problem,
                                         parser_.context ? parser_.context : ""));
        return event_.type;
    }

    YamlNode blankNode() const
    {
        YamlNode node;
        node.file_ = file_;
        node.line_ = static_cast<int>(event_.start_mark.line) + 1;
        return node;
    }

    static std::string asText(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    // Expects the current event to be the first of the node and leaves the last one current, so
    // callers advance before each call. The root has depth 0; depth 100 is accepted and 101
    // refused.
    YamlNode parseNode(int depth)
    {
        YamlNode node = blankNode();
        if (depth > deepestNesting) node.fail("nested too deeply");

        std::string anchor;
        switch (event_.type) {
        case YAML_ALIAS_EVENT: return aliased(asText(event_.data.alias.anchor));
        case YAML_SCALAR_EVENT:
            anchor = asText(event_.data.scalar.anchor);
            readScalar(node);
            break;
        case YAML_SEQUENCE_START_EVENT:
            anchor = asText(event_.data.sequence_start.anchor);
            node.shape_ = YamlNode::Shape::sequence;
            while (advance() != YAML_SEQUENCE_END_EVENT) node.children_.push_back(parseNode(depth + 1));
            break;
        default:
            anchor = asText(event_.data.mapping_start.anchor);
            node.shape_ = YamlNode::Shape::mapping;
            while (advance() != YAML_MAPPING_END_EVENT) readEntry(node, depth);
        }

        // The mark rises from children to parents, which lets `substitute` pass over a branch that
        // has nothing to fill in.
        node.usesParameters_ |= std::ranges::any_of(node.children_, &YamlNode::usesParameters_);
        // The anchor is stored once the node is complete, so an alias to a node from within itself
        // is unknown and no cycle can form. A later anchor of the same name replaces the earlier.
        if (!anchor.empty()) anchors_[anchor] = node;
        return node;
    }

    void readScalar(YamlNode& node) const
    {
        node.text_ = asText(event_.data.scalar.value);
        node.quoted_ = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        node.usesParameters_ = Strings::contains(node.text_, "${");
        // Quotes make the difference: a plain null is no value, while "null" in quotes is a text
        // of four letters.
        const bool isNull = !node.quoted_ && (node.text_.empty() || node.text_ == "null" || node.text_ == "~");
        node.shape_ = isNull ? YamlNode::Shape::null : YamlNode::Shape::scalar;
    }

    void readEntry(YamlNode& mapping, int depth)
    {
        const YamlNode key = parseNode(depth + 1);
        // `text` also refuses a key that is a list, a mapping or null.
        if (mapping.find(key.text())) key.fail(fmt::format("'{}' is given twice", key.text()));

        advance();
        YamlNode& value = mapping.children_.emplace_back(parseNode(depth + 1));
        value.key_ = key.text();
        // Mistakes in a value are reported at its key. This matters for an alias, whose copy would
        // otherwise carry the line of the anchor.
        value.line_ = key.line_;
        value.usesParameters_ |= key.usesParameters_;
    }

    YamlNode aliased(const std::string& anchor)
    {
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) blankNode().fail(fmt::format("unknown anchor '{}'", anchor));
        // Aliases are copied in full, and a few lines of nested ones could grow into an enormous
        // tree. The sum runs over the whole document and is checked before copying: an anchor of
        // 1,000 nodes can be used 200 times, and the next use fails.
        aliasedNodes_ += countNodes(found->second);
        if (aliasedNodes_ > mostAliasedNodes) blankNode().fail("aliases repeat too much");
        return found->second;
    }

    static size_t countNodes(const YamlNode& node)
    {
        size_t count = 1;
        for (const YamlNode& child : node.children_) count += countNodes(child);
        return count;
    }

    yaml_parser_t parser_{};
    yaml_event_t event_{};
    const std::string* file_;
    std::map<std::string, YamlNode> anchors_;
    size_t aliasedNodes_ = 0;
};

YamlNode YamlNode::parse(std::string_view text, std::string_view fileName)
{
    return YamlParser(text, fileName).parseDocument();
}

const std::string& YamlNode::text() const
{
    if (!isScalar()) fail("expected a single value");
    return text_;
}

bool YamlNode::toBool() const
{
    if (text() != "true" && text() != "false") fail(fmt::format("expected true or false, not '{}'", text_));
    return text_ == "true";
}

int64_t YamlNode::toInteger() const
{
    int64_t number = 0;
    const char* end = text().data() + text_.size();
    const auto result = std::from_chars(text_.data(), end, number);
    // The number must fill the whole text, so "12px" and "3.5" are refused, as are a leading plus
    // sign and values beyond 64 bits.
    if (result.ec != std::errc() || result.ptr != end) fail(fmt::format("expected a whole number, not '{}'", text_));
    return number;
}

double YamlNode::toNumber() const
{
    if (text() == ".inf") return std::numeric_limits<double>::infinity();
    if (text_ == "-.inf") return -std::numeric_limits<double>::infinity();

    double number = 0;
    const char* end = text_.data() + text_.size();
    const auto result = std::from_chars(text_.data(), end, number);
    // `from_chars` reads "nan" as a number, so that has to be turned away separately.
    if (result.ec != std::errc() || result.ptr != end || std::isnan(number))
        fail(fmt::format("expected a number, not '{}'", text_));
    return number;
}

std::span<const YamlNode> YamlNode::items() const
{
    // Null counts as an empty list, and a single value or a mapping as a list of one. The span
    // points into this node and must not outlive it.
    if (isNull() || isSequence()) return children_;
    return {this, 1};
}

std::span<const YamlNode> YamlNode::entries() const
{
    // A key with nothing after it reads as an empty mapping.
    if (!isNull() && !isMapping()) fail("expected names with their values");
    return children_;
}

const YamlNode* YamlNode::find(std::string_view key) const
{
    for (const YamlNode& entry : entries())
        if (entry.key_ == key) return &entry;
    return nullptr;
}

const YamlNode& YamlNode::require(std::string_view key) const
{
    const YamlNode* found = find(key);
    if (!found) fail(fmt::format("'{}' is missing", key));
    return *found;
}

void YamlNode::allowOnly(std::initializer_list<std::string_view> keys) const
{
    // The stray entry itself fails, so the message gives its line and not that of the mapping.
    for (const YamlNode& entry : entries())
        if (std::ranges::find(keys, entry.key_) == keys.end())
            entry.failUnknown("key", entry.key_, std::vector<std::string>(keys.begin(), keys.end()));
}

YamlNode YamlNode::withParameters(const Parameters& parameters) const
{
    // The original stays as it was and can be filled in again with other parameters.
    YamlNode result = *this;
    result.substitute(parameters);
    return result;
}

void YamlNode::substitute(const Parameters& parameters)
{
    if (!std::exchange(usesParameters_, false)) return;

    const auto parameter = [&](const std::string& name) -> const YamlNode& {
        if (const auto found = parameters.find(name); found != parameters.end()) return *found->second;
        std::vector<std::string> known;
        for (const auto& [knownName, value] : parameters) known.push_back(knownName);
        failUnknown("parameter", name, known);
    };
    const auto fillIn = [&](std::string& text) {
        for (size_t start = 0; (start = text.find("${", start)) != text.npos;) {
            const size_t end = text.find('}', start);
            if (end == text.npos) fail("'${' is not closed");
            const std::string& value = parameter(text.substr(start + 2, end - start - 2)).text();
            text.replace(start, end + 1 - start, value);
            // Steps past the inserted text, so a "${" inside a value is not expanded again. In
            // "a${x}b" with x = 12, four characters from index 1 are replaced, giving "a12b", and
            // the search goes on at index 3.
            start += value.size();
        }
    };

    fillIn(key_);
    // When the text is one placeholder and nothing else, the parameter's whole node takes its
    // place, so it may be a list or a mapping. "${a}${b}" does not qualify, as its first brace
    // closes too early; there both must be single values.
    if (text_.starts_with("${") && text_.find('}') == text_.size() - 1) {
        // The assignment replaces the key as well, so this node's own key is set aside and put
        // back.
        std::string key = std::move(key_);
        *this = parameter(text_.substr(2, text_.size() - 3));
        key_ = std::move(key);
        return;
    }
    fillIn(text_);
    for (YamlNode& child : children_) child.substitute(parameters);
}

std::string YamlNode::fingerprint() const
{
    // The mapping {a: 1, b: 2} gives "(:(a:1)(b:2))". File and line are left out, so the same
    // content in two places gives the same text.
    std::string result = fmt::format("({}:{}", key_, text_);
    for (const YamlNode& child : children_) result += child.fingerprint();
    return result + ")";
}

std::string YamlNode::where() const
{
    return fmt::format("{}:{}", file_ ? *file_ : "?", line_);
}

void YamlNode::fail(std::string_view message) const
{
    throw AssetError(fmt::format("{}: {}", where(), message));
}

void YamlNode::failUnknown(std::string_view kind, std::string_view name, const std::vector<std::string>& known) const
{
    fail(fmt::format("unknown {} '{}'{}", kind, name, Strings::suggestion(name, known)));
}

}
