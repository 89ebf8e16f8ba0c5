target_sources(vantrel_core PRIVATE
)
target_sources(vantrel_ui PRIVATE
  TForm3.cpp
  TForm4.cpp
)
