#pragma once
// The soap button: pressing it starts a soaping gesture.

#include "platform/core/Component.h"

class SoapButtonScript : public platform::Component {
public:
    void OnPointerDown() override;
};
