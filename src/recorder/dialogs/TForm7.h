// 请输入各列的列宽
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm7 : public FormBase {
    Q_OBJECT
public:
    explicit TForm7(AppContext& context);
};

} // namespace vantrel
