#pragma once
#include "platform/base/Fault.h"

namespace Torvane {

/// A mistake in an asset file. Its text begins with the file and line.
class AssetError : public Fault {
public:
    using Fault::Fault;
};

/// A piece of a YAML file that knows where it came from. Asking for the wrong shape throws an `AssetError`.
class YamlNode {
public:
    enum class Shape { null, scalar, sequence, mapping };
    using Parameters = std::map<std::string, const YamlNode*>;

    /// `fileName` is what messages call the text.
    static YamlNode parse(std::string_view text, std::string_view fileName);

    /// Parses an asset file once; the result lasts as long as the program.
    static const YamlNode& load(std::string_view assetPath);

    bool isNull() const { return shape_ == Shape::null; }
    bool isScalar() const { return shape_ == Shape::scalar; }
    bool isSequence() const { return shape_ == Shape::sequence; }
    bool isMapping() const { return shape_ == Shape::mapping; }

    /// Whether this is the word, written without quotes.
    bool isKeyword(std::string_view word) const { return isScalar() && !quoted_ && text_ == word; }
    bool isQuoted() const { return quoted_; }

    const std::string& text() const;
    bool toBool() const;
    int64_t toInteger() const;
    double toNumber() const;
    float toFloat() const { return static_cast<float>(toNumber()); }

    /// The entries of a sequence. A null has none, and anything else counts as a sequence of itself.
    std::span<const YamlNode> items() const;

    /// The values of a mapping, in the file's order; each knows its key. A null has none.
    std::span<const YamlNode> entries() const;
    const std::string& key() const { return key_; }
    const YamlNode* find(std::string_view key) const;
    const YamlNode& require(std::string_view key) const;

    /// Refuses any other key, naming the nearest known one.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// A copy in which each `${name}` is replaced by that parameter; a scalar that is nothing else takes its shape.
    YamlNode withParameters(const Parameters& parameters) const;
    bool usesParameters() const { return usesParameters_; }

    /// The same for nodes with the same contents.
    std::string fingerprint() const;

    /// "file:line".
    std::string where() const;
    [[noreturn]] void fail(std::string_view message) const;
    [[noreturn]] void failUnknown(std::string_view kind, std::string_view name,
                                  const std::vector<std::string>& known) const;

private:
    friend class YamlParser;

    void substitute(const Parameters& parameters);

    Shape shape_ = Shape::null;
    bool quoted_ = false;
    bool usesParameters_ = false;
    int line_ = 0;
    const std::string* file_ = nullptr;
    std::string key_;
    std::string text_;
    std::vector<YamlNode> children_;
};

}
