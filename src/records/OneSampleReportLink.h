#pragma once
// The reports of one sample that a report window writes anew when it steps to another sample:
// each writes its report of the record into the active text window (the one that steps). The
// chemistry reports install them; until then stepping changes the caption and writes nothing.
#include "platform/Installable.h"

namespace tembrel {

class OneSampleReportLink {
public:
    virtual ~OneSampleReportLink() = default;
    // The general report; mode 0 writes it into the active text window.
    virtual void General_Output(int record, int mode) = 0;
    virtual void quality_Output(int record) = 0;
    virtual void Isotope_Output(int record) = 0;
    virtual void Thermometer_Output(int record) = 0;
};

class NoOneSampleReports final : public OneSampleReportLink {
public:
    void General_Output(int, int) override {}
    void quality_Output(int) override {}
    void Isotope_Output(int) override {}
    void Thermometer_Output(int) override {}
};

using OneSampleReportSlot = Installable<OneSampleReportLink, NoOneSampleReports>;
inline OneSampleReportLink& OneSampleReports() { return OneSampleReportSlot::Get(); }

}  // namespace tembrel
