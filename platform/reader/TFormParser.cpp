#include "TFormParser.h"

#include "EReadError.h"
#include "forms/Names.h"

namespace reader {

void TFormParser::Advance() {
    try {
        token_ = lexer_.Next();
    } catch (const rtl::Exception& error) {
        token_.Line = lexer_.Line();
        Fail(error.Message().Bytes());
    }
}

void TFormParser::Fail(const std::string& message) const {
    // A value runs on from its property's line.
    throw ReadError(object_, property_, property_.empty() ? token_.Line : propertyLine_, message);
}

bool TFormParser::IsSymbol(char c) const {
    return token_.Kind == TToken::TKind::Symbol && token_.Text[0] == c;
}

bool TFormParser::IsKeyword(std::string_view word) const {
    return token_.Kind == TToken::TKind::Identifier && forms::SameName(token_.Text.View(), word);
}

void TFormParser::ExpectSymbol(char c, const char* what) {
    if (!IsSymbol(c)) Fail(std::string(what) + " expected");
    Advance();
}

std::string TFormParser::ExpectIdentifier(const char* what) {
    if (token_.Kind != TToken::TKind::Identifier) {
        Fail(token_.Kind == TToken::TKind::End ? std::string("Unexpected end of the description: ") + what + " expected"
                                               : std::string(what) + " expected");
    }
    std::string name = token_.Text.Bytes();
    Advance();
    return name;
}

TObjectNode TFormParser::Parse() {
    Advance();
    if (!IsKeyword("object")) Fail("'object' expected");
    TObjectNode root = Object(1);
    if (token_.Kind != TToken::TKind::End) Fail("Text after the end of the description");
    return root;
}

TObjectNode TFormParser::Object(int depth) {
    TObjectNode node;
    node.Line = token_.Line;
    Advance(); // "object"
    node.Name = ExpectIdentifier("a component name");
    object_ = node.Name;
    // Refused before anything of it is read, so the stack grows no further; named by its own
    // name and line.
    if (depth > MaxDepth) throw ReadError(node.Name, "", node.Line, "Objects nested too deeply");
    ExpectSymbol(':', "':'");
    node.ClassName = ExpectIdentifier("a class name");
    for (;;) {
        if (token_.Kind == TToken::TKind::End) Fail("Unexpected end of the description: 'end' of " + node.Name + " expected");
        if (IsKeyword("end")) break;
        if (IsKeyword("object")) {
            node.Children.push_back(Object(depth + 1));
            object_ = node.Name;
        } else {
            node.Properties.push_back(Property());
        }
    }
    Advance(); // "end"
    return node;
}

TPropertyNode TFormParser::Property() {
    TPropertyNode property;
    property.Line = token_.Line;
    property.Path = ExpectIdentifier("a property name");
    property_ = property.Path;
    propertyLine_ = property.Line;
    while (IsSymbol('.')) {
        Advance();
        property.Path += "." + ExpectIdentifier("a property name");
        property_ = property.Path;
    }
    ExpectSymbol('=', "'='");
    property.Value = Value();
    property_.clear();
    return property;
}

forms::TValue TFormParser::Value() {
    if (IsSymbol('-') || IsSymbol('+')) return SignedNumber();
    switch (token_.Kind) {
    case TToken::TKind::Integer:
    case TToken::TKind::Float:
        return Number(false);
    case TToken::TKind::String:
        return StringValue();
    case TToken::TKind::Identifier:
        return IdentifierValue();
    case TToken::TKind::End:
        Fail("Unexpected end of the description: a value expected");
    case TToken::TKind::Symbol:
        break;
    }
    if (IsSymbol('[')) return SetValue();
    if (IsSymbol('(')) return ListValue();
    if (IsSymbol('<')) Fail("Collections are not supported");
    if (IsSymbol('{')) Fail("Binary data is not supported");
    Fail("A value expected");
}

forms::TValue TFormParser::SignedNumber() {
    const bool negative = IsSymbol('-');
    Advance(); // the sign
    if (token_.Kind != TToken::TKind::Integer && token_.Kind != TToken::TKind::Float) {
        Fail("A number expected after the sign");
    }
    return Number(negative);
}

forms::TValue TFormParser::Number(bool negative) {
    forms::TValue value;
    if (token_.Kind == TToken::TKind::Integer) {
        value.Kind = forms::TValue::TKind::Integer;
        value.Integer = negative ? -token_.Integer : token_.Integer;
    } else {
        value.Kind = forms::TValue::TKind::Float;
        value.Float = negative ? -token_.Float : token_.Float;
    }
    Advance();
    return value;
}

forms::TValue TFormParser::StringValue() {
    forms::TValue value;
    value.Kind = forms::TValue::TKind::String;
    value.Text = token_.Text;
    Advance();
    while (IsSymbol('+')) { // a long string split over lines
        Advance();
        if (token_.Kind != TToken::TKind::String) Fail("A string expected after '+'");
        value.Text += token_.Text;
        Advance();
    }
    return value;
}

forms::TValue TFormParser::IdentifierValue() {
    if (IsKeyword("object") || IsKeyword("end")) Fail("A value expected");
    forms::TValue value;
    value.Kind = forms::TValue::TKind::Identifier;
    value.Text = token_.Text;
    Advance();
    return value;
}

forms::TValue TFormParser::Opened(forms::TValue::TKind kind) {
    forms::TValue value;
    value.Kind = kind;
    Advance();
    return value;
}

forms::TValue TFormParser::SetValue() {
    forms::TValue value = Opened(forms::TValue::TKind::Set);
    if (!IsSymbol(']')) {
        value.Names.push_back(ExpectIdentifier("a set element"));
        while (IsSymbol(',')) {
            Advance();
            value.Names.push_back(ExpectIdentifier("a set element"));
        }
    }
    ExpectSymbol(']', "']'");
    return value;
}

forms::TValue TFormParser::ListValue() {
    forms::TValue value = Opened(forms::TValue::TKind::List);
    while (!IsSymbol(')')) {
        if (token_.Kind == TToken::TKind::End) Fail("Unexpected end of the description: ')' expected");
        if (IsSymbol('(')) Fail("Lists cannot be nested");
        value.Items.push_back(Value());
    }
    Advance();
    return value;
}

} // namespace reader
