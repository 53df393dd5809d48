#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TFormLexer.h"
#include "forms/TValue.h"

namespace reader {

// One "Path = value" line of a description.
struct TPropertyNode {
    std::string Path; // dotted: "Font.Height"
    int Line = 0;
    forms::TValue Value;
};

// One "object Name: TClass ... end" of a description, with its properties and nested objects
// in the order written.
struct TObjectNode {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TPropertyNode> Properties;
    std::vector<TObjectNode> Children;
};

// Parses the text form of a description into its object tree:
//   object  := "object" Name ":" Class { property | object } "end"
//   property:= Ident { "." Ident } "=" value
//   value   := ["-"|"+"] number | string { "+" string } | Ident | "[" [Ident {"," Ident}] "]"
//            | "(" { value } ")"
// Raises EReadError naming the object and property being read and the line, for a syntax
// error, an unterminated object or string, or text after the last "end". Objects nest at most
// MaxDepth deep.
class TFormParser {
public:
    static constexpr int MaxDepth = 32;

    explicit TFormParser(std::string_view text) : lexer_(text) {}
    TObjectNode Parse();

private:
    void Advance();
    [[noreturn]] void Fail(const std::string& message) const;
    bool IsSymbol(char c) const;
    bool IsKeyword(std::string_view word) const;
    void ExpectSymbol(char c, const char* what);
    std::string ExpectIdentifier(const char* what);
    TObjectNode Object(int depth);
    TPropertyNode Property();
    // A value, by its first token; each kind of value is read by a step of its own.
    forms::TValue Value();
    // A sign and the number after it.
    forms::TValue SignedNumber();
    // The number at hand (an integer or a float token), negated when negative.
    forms::TValue Number(bool negative);
    // A string, with the strings joined to it by "+".
    forms::TValue StringValue();
    // A name that is not a keyword of the description.
    forms::TValue IdentifierValue();
    // An empty value of the kind whose opening bracket is at hand, read past the bracket.
    forms::TValue Opened(forms::TValue::TKind kind);
    // "[" [Ident {"," Ident}] "]"
    forms::TValue SetValue();
    // "(" { value } ")", not nested.
    forms::TValue ListValue();

    TFormLexer lexer_;
    TToken token_;
    std::string object_ = "the description"; // the object being read, for messages
    std::string property_;                   // the property being read, or empty
    int propertyLine_ = 0;
};

} // namespace reader
