// 开方估算 - Vantrel V1.2
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm2 : public FormBase {
    Q_OBJECT
public:
    explicit TForm2(AppContext& context);
};

} // namespace vantrel
