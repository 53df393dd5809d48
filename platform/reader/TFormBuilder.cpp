#include "TFormBuilder.h"

#include "EReadError.h"
#include "forms/Names.h"

namespace reader {

void TFormBuilder::Fail(const std::string& component, const std::string& property, int line,
                        const std::string& message) const {
    throw ReadError(component, property, line, message);
}

forms::TNotifyEvent TFormBuilder::Method(std::string_view name) const {
    for (const auto& m : members_.Methods()) {
        if (forms::SameName(m.Name, name)) return m.Bind(form_);
    }
    throw rtl::Exception(rtl::AnsiString("Method " + std::string(name) + " not found in " + members_.ClassName()));
}

void TFormBuilder::Build(const TObjectNode& root) {
    if (!forms::SameName(root.ClassName, members_.ClassName()))
        Fail(root.Name, "", root.Line, "The description is of class " + root.ClassName + ", not " + members_.ClassName());
    const forms::TComponentClass* info = classes_.Find("TForm");
    try {
        form_.SetName(rtl::AnsiString(root.Name));
    } catch (const rtl::Exception& error) {
        Fail(root.Name, "", root.Line, error.Message().Bytes());
    }
    SetProperties(form_, *info, root);
    for (const TObjectNode& child : root.Children) CreateChild(child, form_);
    for (const auto& field : members_.Fields()) {
        if (field.Component(form_) == nullptr)
            Fail(root.Name, "", root.Line, "Field " + root.Name + "." + field.Name + " has no component in the description");
    }
}

void TFormBuilder::SetProperties(forms::TComponent& component, const forms::TComponentClass& info, const TObjectNode& node) {
    for (const TPropertyNode& property : node.Properties) {
        try {
            SetProperty(&component, info.Properties, property);
        } catch (const rtl::Exception& error) {
            Fail(node.Name, property.Path, property.Line, error.Message().Bytes());
        }
    }
}

void TFormBuilder::SetProperty(void* object, const forms::TPropertyTable& table, const TPropertyNode& property) {
    const forms::TPropertyTable* current = &table;
    std::string_view rest = property.Path;
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        const forms::TPropertyTable::TProperty* p = current->Find(name);
        if (p == nullptr) throw rtl::Exception(rtl::AnsiString("Property " + std::string(name) + " does not exist"));
        if (dot == std::string_view::npos) {
            if (!p->Set) throw rtl::Exception(rtl::AnsiString("Property " + std::string(name) + " is an object; set its properties"));
            p->Set(object, property.Value, *this);
            return;
        }
        if (!p->Sub) throw rtl::Exception(rtl::AnsiString("Property " + std::string(name) + " has no properties of its own"));
        object = p->Sub(object);
        current = p->SubTable;
        rest = rest.substr(dot + 1);
    }
}

void TFormBuilder::CreateChild(const TObjectNode& node, forms::TComponent& container) {
    const forms::TComponentClass* info = classes_.Find(node.ClassName);
    if (info == nullptr || !info->Create) Fail(node.Name, "", node.Line, "Class " + node.ClassName + " not found");
    // Owned by the form from the start, so that a failure below leaks nothing.
    forms::TComponent* component = info->Create(&form_);
    try {
        component->SetName(rtl::AnsiString(node.Name));
        if (!info->PlaceIn) throw rtl::Exception(rtl::AnsiString(node.ClassName + " cannot be placed inside " + container.Name().Bytes()));
        info->PlaceIn(*component, container);
    } catch (const rtl::Exception& error) {
        Fail(node.Name, "", node.Line, error.Message().Bytes());
    }
    SetProperties(*component, *info, node);

    const TFormBindings::TField* field = nullptr;
    for (const auto& f : members_.Fields()) {
        if (forms::SameName(f.Name, node.Name)) field = &f;
    }
    if (field == nullptr) Fail(node.Name, "", node.Line, "Field " + form_.Name().Bytes() + "." + node.Name + " does not exist");
    // Component names are unique under the form, so no field is bound twice.
    if (!field->Bind(form_, component)) {
        const forms::TComponentClass* fieldClass = classes_.Find(field->Type);
        Fail(node.Name, "", node.Line,
             "Field " + form_.Name().Bytes() + "." + node.Name + " is not a " + (fieldClass ? fieldClass->Name : "component") +
                 " but the description makes it a " + info->Name);
    }
    for (const TObjectNode& child : node.Children) CreateChild(child, *component);
}

void ReadForm(forms::TForm& form, const TFormBindings& members, std::string_view description) {
    const TObjectNode root = TFormParser(description).Parse();
    TFormBuilder(form, members, forms::ComponentClasses()).Build(root);
}

} // namespace reader
